/*
 * Turns a JSON text into a tree of JsonValue nodes by recursive descent, in one pass. Parse sets
 * up a Parser, whose Document reads a single value and accepts nothing but blanks around it. Value
 * chooses by the first character between the literals and Object, Array, String and Number, and
 * the first two of these call Value again one level deeper. The reading methods share the cursor
 * pos and leave it just behind what they consumed. A breach of the grammar or of a limit throws a
 * JsonError with its position, so a caller gets the whole tree or none.
 */
#include "JsonReader.h"

#include <cstdlib>
#include <stdexcept>
#include <unordered_set>

#include "core/data/Utf8.h"

namespace ZemraTool {

namespace {

class Parser {
public:
    Parser(std::string_view json, const JsonValue::Limits& limits) : json(json), limits(limits) {}

    JsonValue Document() {
        SkipBlanks();
        // The outermost value has depth 0 and no name, so a list at the top falls under the
        // general maxItems.
        JsonValue value = Value(0, nullptr);
        SkipBlanks();
        if (pos != json.size()) Fail("unexpected text after the value");
        return value;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        std::size_t line = 1, column = 1;
        for (std::size_t i = 0; i < pos && i < json.size(); ++i) {
            if (json[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        throw JsonError("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what);
    }

    void SkipBlanks() {
        while (pos < json.size() && (json[pos] == ' ' || json[pos] == '\t' || json[pos] == '\n' || json[pos] == '\r'))
            ++pos;
    }

    bool Literal(std::string_view word) {
        // substr shortens itself at the end of the text, so a cut-off word simply does not match,
        // and pos then stays where it was. What follows the word is not looked at: in "nullx" the
        // x is left for the caller, which rejects it.
        if (json.substr(pos, word.size()) != word) return false;
        pos += word.size();
        return true;
    }

    // A value; name is the member it belongs to, or nullptr.
    JsonValue Value(int depth, const std::string* name) {
        // Bounds the recursion and with it the stack used. Plain values count as a level too: with
        // maxDepth 1, "[1]" and "[[]]" pass, but "[[1]]" fails at the 1, which has depth 2.
        if (depth > limits.maxDepth) Fail("nested too deeply");
        if (pos >= json.size()) Fail("a value is missing");
        JsonValue v;
        char ch = json[pos];
        if (ch == '{') {
            v.type = JsonValue::Type::Object;
            Object(v, depth);
        } else if (ch == '[') {
            v.type = JsonValue::Type::Array;
            Array(v, depth, name);
        } else if (ch == '"') {
            v.type = JsonValue::Type::String;
            v.text = String();
        } else if (Literal("null")) {
            v.type = JsonValue::Type::Null;
        } else if (Literal("true")) {
            v.type = JsonValue::Type::Bool;
            v.boolean = true;
        } else if (Literal("false")) {
            v.type = JsonValue::Type::Bool;
        } else if (ch == '-' || (ch >= '0' && ch <= '9')) {
            v.type = JsonValue::Type::Number;
            Number(v);
        } else {
            Fail(std::string("unexpected character '") + ch + "'");
        }
        return v;
    }

    void Object(JsonValue& v, int depth) {
        // Value has already seen the opening brace. The empty object is handled before the loop,
        // because the loop demands a name each time round and so also rejects a comma before the
        // closing brace.
        ++pos;
        SkipBlanks();
        if (pos < json.size() && json[pos] == '}') {
            ++pos;
            return;
        }
        std::unordered_set<std::string> names;
        while (true) {
            SkipBlanks();
            if (pos >= json.size() || json[pos] != '"') Fail("a member name in quotes is expected");
            std::string name = String();
            if (!names.insert(name).second) Fail("the name \"" + name + "\" appears twice");
            // Checked before the value is read: with maxMembers 2, a third name already fails and
            // its value is never parsed.
            if (v.members.size() == limits.maxMembers)
                Fail("an object of more than " + std::to_string(limits.maxMembers) + " members");
            SkipBlanks();
            if (pos >= json.size() || json[pos] != ':') Fail("':' is expected");
            ++pos;
            SkipBlanks();
            // The name goes along so that a list directly under it can get its own limit. It is
            // still needed during this call and is moved away only afterwards.
            JsonValue member = Value(depth + 1, &name);
            v.members.push_back({std::move(name), std::move(member)});
            SkipBlanks();
            if (pos < json.size() && json[pos] == ',') {
                ++pos;
                continue;
            }
            if (pos < json.size() && json[pos] == '}') {
                ++pos;
                return;
            }
            Fail("',' or '}' is expected");
        }
    }

    void Array(JsonValue& v, int depth, const std::string* name) {
        // itemsOf can set a limit per member name. It applies only to a list that is itself the
        // member's value; lists inside lists arrive without a name and fall back to maxItems.
        const std::size_t allowed = name && limits.itemsOf ? limits.itemsOf(*name) : limits.maxItems;
        ++pos;
        SkipBlanks();
        if (pos < json.size() && json[pos] == ']') {
            ++pos;
            return;
        }
        while (true) {
            SkipBlanks();
            // An empty list has returned before this point, so a limit of 0 still accepts "[]" and
            // refuses the first entry.
            if (v.items.size() == allowed)
                Fail((name ? "the list \"" + *name + "\"" : std::string("a list")) + " holds more than " +
                     std::to_string(allowed) + (allowed == 1 ? " entry" : " entries"));
            v.items.push_back(Value(depth + 1, nullptr));
            SkipBlanks();
            if (pos < json.size() && json[pos] == ',') {
                ++pos;
                continue;
            }
            if (pos < json.size() && json[pos] == ']') {
                ++pos;
                return;
            }
            Fail("',' or ']' is expected");
        }
    }

    // Builds the value four bits at a time: "00e9" gives 0, 0, 14 and then 14 * 16 + 9 = 233. The
    // length is checked once up front, so the loop can read without further checks.
    unsigned Hex4() {
        if (pos + 4 > json.size()) Fail("a \\u escape needs four hex digits");
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            char ch = json[pos++];
            value <<= 4;
            if (ch >= '0' && ch <= '9')
                value |= static_cast<unsigned>(ch - '0');
            else if (ch >= 'a' && ch <= 'f')
                value |= static_cast<unsigned>(ch - 'a' + 10);
            else if (ch >= 'A' && ch <= 'F')
                value |= static_cast<unsigned>(ch - 'A' + 10);
            else
                Fail("a \\u escape needs four hex digits");
        }
        return value;
    }

    std::string String() {
        ++pos;  // opening quote
        std::string out;
        while (true) {
            if (pos >= json.size()) Fail("the text is not closed with '\"'");
            char ch = json[pos++];
            if (ch == '"') return out;
            // The cast matters where char is signed: bytes of UTF-8 characters from 0x80 up would
            // be negative there and be taken for control characters.
            if (static_cast<unsigned char>(ch) < 0x20) Fail("control character inside a text");
            if (ch != '\\') {
                out += ch;
                continue;
            }
            if (pos >= json.size()) Fail("the text is not closed with '\"'");
            char esc = json[pos++];
            switch (esc) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    char32_t code = Hex4();
                    if (code >= 0xD800 && code <= 0xDBFF) {
                        if (!Literal("\\u")) Fail("a lone surrogate in a \\u escape");
                        char32_t low = Hex4();
                        if (low < 0xDC00 || low > 0xDFFF) Fail("a lone surrogate in a \\u escape");
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    } else if (code >= 0xDC00 && code <= 0xDFFF) {
                        Fail("a lone surrogate in a \\u escape");
                    }
                    Utf8::Append(out, code);
                    break;
                }
                default: Fail(std::string("unknown escape '\\") + esc + "'");
            }
        }
    }

    // Checks the JSON grammar by hand before strtod converts, since strtod alone would also take
    // forms such as "inf" or hexadecimal that JSON does not allow.
    void Number(JsonValue& v) {
        std::size_t start = pos;
        auto digits = [&] {
            std::size_t from = pos;
            while (pos < json.size() && json[pos] >= '0' && json[pos] <= '9') ++pos;
            return pos > from;
        };
        if (json[pos] == '-') ++pos;
        // A leading zero stands alone: "012" is read as 0, and the remaining "12" then fails in
        // the caller as unexpected text.
        if (pos < json.size() && json[pos] == '0')
            ++pos;
        else if (!digits())
            Fail("a number is malformed");
        if (pos < json.size() && json[pos] == '.') {
            ++pos;
            if (!digits()) Fail("a number is malformed");
        }
        if (pos < json.size() && (json[pos] == 'e' || json[pos] == 'E')) {
            ++pos;
            if (pos < json.size() && (json[pos] == '+' || json[pos] == '-')) ++pos;
            if (!digits()) Fail("a number is malformed");
        }
        // The copy gives strtod the terminating null that a string_view lacks. Keeping the text
        // also preserves the digits of whole numbers above 2^53, which a double cannot hold
        // exactly.
        v.text = std::string(json.substr(start, pos - start));
        v.number = std::strtod(v.text.c_str(), nullptr);
    }

    std::string_view json;
    // Both the text and the limits are only borrowed, so they must outlive the Parser. In the
    // Parse functions it is a temporary that ends with the return expression.
    const JsonValue::Limits& limits;
    std::size_t pos = 0;
};

}  // namespace

JsonValue JsonValue::Parse(std::string_view json) { return Parse(json, Limits()); }

JsonValue JsonValue::Parse(std::string_view json, const Limits& limits) { return Parser(json, limits).Document(); }

// Searches the members in the order of the text, in linear time. A value without members gives
// nullptr, and a pointer returned is good only while this value and its members stay in place.
const JsonValue* JsonValue::Find(std::string_view name) const {
    for (const auto& m : members)
        if (m.name == name) return &m.value;
    return nullptr;
}

}  // namespace ZemraTool
