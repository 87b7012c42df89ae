#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A small streaming JSON writer: appends compact JSON (no white space) to a
// string, putting the commas itself, in the order the calls come (a repeated
// key is written again). nlohmann-json writes the values: numbers, and strings
// escaped with UTF-8 passing through unchanged, control characters other than
// \n, \r and \t as \u00xx, and ill-formed UTF-8 as U+FFFD.
//
//     JsonWriter w(out);
//     w.BeginObject().Key("size").Value(4).Key("cells").BeginArray().Value(0).EndArray().EndObject();
class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out(out) {}

    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view key);
    JsonWriter& Value(std::int64_t value);
    JsonWriter& Value(int value) { return Value(static_cast<std::int64_t>(value)); }
    JsonWriter& Value(std::string_view value);
    JsonWriter& Value(const char* value) { return Value(std::string_view(value)); }
    JsonWriter& Value(bool value);
    JsonWriter& Null();
    // An array of ints.
    template <typename Ints>
    JsonWriter& IntArray(const Ints& values) {
        BeginArray();
        for (auto v : values) Value(static_cast<std::int64_t>(v));
        return EndArray();
    }

private:
    void BeforeValue();
    void AppendString(std::string_view text);

    std::string& out;
    // One entry per open object or array: whether it has an element yet.
    std::vector<bool> hasElement;
    bool afterKey = false;
};

