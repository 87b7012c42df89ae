#include "core/util/JsonWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace {

using Json = nlohmann::json;

// Appends the compact JSON of a value. nlohmann-json writes \b and \f as
// short escapes; this writer has always written them as \u0008 and \u000c.
// In its output a backslash always starts an escape, so the two are
// rewritten in one pass.
void AppendDump(std::string& out, const Json& value) {
    const std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    std::size_t from = 0;
    for (std::size_t at = text.find('\\'); at != std::string::npos; at = text.find('\\', at + 2)) {
        const char escaped = at + 1 < text.size() ? text[at + 1] : '\\';
        if (escaped != 'b' && escaped != 'f') continue;
        out.append(text, from, at - from).append(escaped == 'b' ? "\\u0008" : "\\u000c");
        from = at + 2;
    }
    out.append(text, from, std::string::npos);
}

}  // namespace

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

void JsonWriter::AppendString(std::string_view text) {
    // Printable ASCII without quotes or backslashes (every key and nearly
    // every value) is its own JSON form; building a document for it would
    // cost more than the rest of the writing.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
    });
    if (plain) {
        out += '"';
        out += text;
        out += '"';
    } else {
        AppendDump(out, Json(text));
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
    AppendString(key);
    out += ':';
    afterKey = true;
    return *this;
}

JsonWriter& JsonWriter::Value(std::int64_t value) {
    BeforeValue();
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
    return *this;
}

JsonWriter& JsonWriter::Value(std::string_view value) {
    BeforeValue();
    AppendString(value);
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

