#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A JSON reader (RFC 8259) on nlohmann-json's parser: one value, white space
// around it, nothing after it; a UTF-8 byte-order mark before it is skipped
// (a caller that refuses one checks first). Objects keep their member order
// and refuse a repeated name; strings come back as UTF-8 (\u escapes and
// surrogate pairs decoded, ill-formed UTF-8 refused). Other scalars keep only
// their type.
// Nesting deeper than MaxDepth is refused rather than followed; Limits
// tighten that and bound the lengths of lists and objects, checked while
// reading, so that no input can build more than they allow.
class JsonValue {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };
    struct Member;
    static constexpr int MaxDepth = 64;

    Type type = Type::Null;
    std::string text;  // a string's value
    std::vector<JsonValue> items;
    std::vector<Member> members;

    struct Limits {
        int maxDepth = MaxDepth;
        // Members of one object.
        std::size_t maxMembers = std::numeric_limits<std::size_t>::max();
        // Entries of one list; itemsOf, when given, tells it for the list
        // that is the value of the member called name.
        std::size_t maxItems = std::numeric_limits<std::size_t>::max();
        std::function<std::size_t(std::string_view name)> itemsOf;
    };

    // Throws JsonError with "line L, column C: what went wrong"; L counts
    // '\n' from 1, C bytes from 1, and they point at the byte that breaks the
    // syntax, or at the first byte of the value or name the limits refuse.
    static JsonValue Parse(std::string_view json);
    static JsonValue Parse(std::string_view json, const Limits& limits);
    // Parse without throwing: false, with the reason JsonError would carry.
    static bool TryParse(std::string_view json, const Limits& limits, JsonValue& out, std::string& error);

    bool IsNull() const { return type == Type::Null; }
    // The member called name, or nullptr.
    const JsonValue* Find(std::string_view name) const;
};

struct JsonValue::Member {
    std::string name;
    JsonValue value;
};

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

