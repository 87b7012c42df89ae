#include "core/util/JsonReader.h"

#include <cstdint>
#include <iterator>
#include <unordered_set>

#include <nlohmann/json.hpp>

namespace {

// Hands the text to nlohmann's parser byte by byte and keeps how far it has
// read, so that a refusal of the tree builder can say where reading stopped.
class CountingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingIterator(const char* at, const char** reached) : at(at), reached(reached) {}
    reference operator*() const { return *at; }
    CountingIterator& operator++() {
        *reached = ++at;
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator& other) const { return at == other.at; }

private:
    const char* at;
    const char** reached;
};

// nlohmann's SAX events, built into a JsonValue tree. Every value is checked
// against the limits before it joins the tree.
class TreeBuilder {
public:
    TreeBuilder(std::string_view json, const JsonValue::Limits& limits)
        : json(json), limits(limits), reached(json.data()) {}

    // False, with the reason in why, when the text is refused.
    bool Build(JsonValue& out, std::string& why) {
        CountingIterator first(json.data(), &reached), last(json.data() + json.size(), &reached);
        if (!nlohmann::json::sax_parse(first, last, this)) {
            why = error;
            return false;
        }
        out = std::move(root);
        return true;
    }

    bool null() { return Read(Add(JsonValue::Type::Null)); }
    bool boolean(bool) { return Read(Add(JsonValue::Type::Bool)); }
    bool number_integer(std::int64_t) { return Read(Add(JsonValue::Type::Number)); }
    bool number_unsigned(std::uint64_t) { return Read(Add(JsonValue::Type::Number)); }
    bool number_float(double, const std::string&) { return Read(Add(JsonValue::Type::Number)); }
    bool string(std::string& text) {
        JsonValue* value = Add(JsonValue::Type::String);
        if (value) value->text = std::move(text);
        return Read(value);
    }
    // JSON text holds no binary values.
    bool binary(nlohmann::json::binary_t&) { return false; }

    bool start_object(std::size_t) {
        JsonValue* value = Add(JsonValue::Type::Object);
        if (value) open.push_back({value, 0, nullptr, {}, {}});
        return Read(value);
    }
    bool key(std::string& name) {
        Open& object = open.back();
        if (!object.names.insert(name).second) return Refuse("the name \"" + name + "\" appears twice");
        if (object.value->members.size() == limits.maxMembers)
            return Refuse("an object of more than " + std::to_string(limits.maxMembers) + " members");
        object.key = std::move(name);
        return Read(true);
    }
    bool end_object() {
        open.pop_back();
        return Read(true);
    }

    bool start_array(std::size_t) {
        JsonValue* value = Add(JsonValue::Type::Array);
        if (!value) return false;
        const std::string* name = !open.empty() && open.back().value->type == JsonValue::Type::Object
                                      ? &open.back().value->members.back().name
                                      : nullptr;
        open.push_back({value, name && limits.itemsOf ? limits.itemsOf(*name) : limits.maxItems, name, {}, {}});
        return Read(true);
    }
    bool end_array() {
        open.pop_back();
        return Read(true);
    }

    // position counts the bytes read, the one that failed included. A
    // number out of the range of a double (406) is a whole token refused.
    bool parse_error(std::size_t position, const std::string& lastToken, const nlohmann::json::exception& e) {
        if (e.id == 406) return Refuse("a number too large");
        error = At(position > 0 ? position - 1 : 0, SyntaxError(e.what(), lastToken));
        return false;
    }

private:
    // An open list or object; a list knows how many entries it may hold and
    // the member it belongs to (or nullptr), an object its names so far and
    // the name of the member whose value comes next.
    struct Open {
        JsonValue* value;
        std::size_t allowed;
        const std::string* name;
        std::unordered_set<std::string> names;
        std::string key;
    };

    // The new value in its place in the tree, or nullptr when the limits
    // refuse it.
    JsonValue* Add(JsonValue::Type type) {
        if (static_cast<long long>(open.size()) > limits.maxDepth) {
            Refuse("nested too deeply");
            return nullptr;
        }
        JsonValue* value = &root;
        if (!open.empty()) {
            Open& parent = open.back();
            if (parent.value->type == JsonValue::Type::Object) {
                parent.value->members.push_back({std::move(parent.key), {}});
                value = &parent.value->members.back().value;
            } else if (parent.value->items.size() < parent.allowed) {
                value = &parent.value->items.emplace_back();
            } else {
                Refuse((parent.name ? "the list \"" + *parent.name + "\"" : std::string("a list")) +
                       " holds more than " + std::to_string(parent.allowed) +
                       (parent.allowed == 1 ? " entry" : " entries"));
                return nullptr;
            }
        }
        value->type = type;
        return value;
    }

    // An event taken in: the next one's token starts past what was read.
    bool Read(bool taken) {
        if (taken) mark = static_cast<std::size_t>(reached - json.data());
        return taken;
    }
    bool Read(const JsonValue* taken) { return Read(taken != nullptr); }

    // Refuses the value or name whose token was read last, pointing at its
    // first byte: past the previous event, the first byte that is neither
    // white space nor ',' or ':' (closing brackets are events of their own).
    bool Refuse(const std::string& what) {
        std::size_t start = mark;
        while (start < json.size() && std::string_view(" \t\n\r,:").find(json[start]) != std::string_view::npos)
            ++start;
        error = At(start, what);
        return false;
    }

    // nlohmann's explanation of a syntax error, without its prefix and
    // without the token it last read (which may be long).
    static std::string SyntaxError(std::string_view message, const std::string& lastToken) {
        const std::size_t dash = message.find(" - ");
        if (dash == std::string_view::npos) return "syntax error";
        std::string why(message.substr(dash + 3));
        const std::string lastRead = "; last read: '" + lastToken + "'";
        if (const std::size_t r = why.find(lastRead); r != std::string::npos) why.erase(r, lastRead.size());
        return "syntax error: " + why;
    }

    // "line L, column C: what" for the byte at index.
    std::string At(std::size_t index, const std::string& what) const {
        std::size_t line = 1, lineStart = 0;
        for (std::size_t i = 0; i < index && i < json.size(); ++i)
            if (json[i] == '\n') ++line, lineStart = i + 1;
        return "line " + std::to_string(line) + ", column " + std::to_string(index - lineStart + 1) + ": " + what;
    }

    std::string_view json;
    const JsonValue::Limits& limits;
    JsonValue root;
    const char* reached;   // just past the last byte nlohmann read
    std::size_t mark = 0;  // where the last event taken in ended
    std::vector<Open> open;
    std::string error;
};

}  // namespace

JsonValue JsonValue::Parse(std::string_view json) { return Parse(json, Limits()); }

JsonValue JsonValue::Parse(std::string_view json, const Limits& limits) {
    JsonValue value;
    std::string error;
    if (!TryParse(json, limits, value, error)) throw JsonError(error);
    return value;
}

bool JsonValue::TryParse(std::string_view json, const Limits& limits, JsonValue& out, std::string& error) {
    return TreeBuilder(json, limits).Build(out, error);
}

const JsonValue* JsonValue::Find(std::string_view name) const {
    for (const auto& m : members)
        if (m.name == name) return &m.value;
    return nullptr;
}

