/*
 * Appends JSON text straight to a string as the calls arrive, with no tree built in between. Keys,
 * values and opening brackets first pass through BeforeValue, which places commas from a stack of
 * flags, one for each open container. A key also sets afterKey, so that its value follows the
 * colon without a comma. Calls must nest properly: an End of the same kind for each Begin, and
 * inside an object a Key before each value.
 */
#include "JsonWriter.h"

#include <charconv>

namespace ZemraTool {

void JsonWriter::BeforeValue() {
    if (afterKey) {
        afterKey = false;
        return;
    }
    if (!hasElement.empty()) {
        if (hasElement.back()) out += ',';
        hasElement.back() = true;
    }
}

JsonWriter& JsonWriter::BeginObject() {
    BeforeValue();
    out += '{';
    hasElement.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    out += '}';
    // pop_back on an empty stack is undefined, so EndObject needs an object still open.
    hasElement.pop_back();
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    BeforeValue();
    out += '[';
    hasElement.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    out += ']';
    hasElement.pop_back();
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    BeforeValue();
    AppendEscaped(out, key);
    out += ':';
    afterKey = true;
    return *this;
}

JsonWriter& JsonWriter::Value(std::int64_t value) {
    BeforeValue();
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
    return *this;
}

JsonWriter& JsonWriter::Value(std::string_view value) {
    BeforeValue();
    AppendEscaped(out, value);
    return *this;
}

JsonWriter& JsonWriter::Value(bool value) {
    BeforeValue();
    out += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    out += "null";
    return *this;
}

void JsonWriter::AppendEscaped(std::string& out, std::string_view text) {
    static const char* const kHex = "0123456789abcdef";
    out += '"';
    for (const char ch : text) {
        const auto u = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (u < 0x20) {
                    out += "\\u00";
                    out += kHex[u >> 4];
                    out += kHex[u & 15];
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

}  // namespace ZemraTool
