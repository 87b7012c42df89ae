#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A list of texts stored as one text value under one preference key:
// Base64 of a header (the kind byte 3, then one length byte per entry),
// "|", then the entries joined without separators. An empty list is "Aw==|".
// Entries are counted in bytes; they are limited to 255 each.
class StringArray {
public:
    static constexpr unsigned char Kind = 3;
    static constexpr std::size_t MaxEntryLength = 255;

    // Stores the entries under key. A refused list (an entry of 256 or more
    // characters) is logged as an error and leaves the stored value as it
    // was; so does a store that cannot write. Returns whether it was stored.
    static bool WriteStringArray(const std::string& key, const std::vector<std::string>& entries);
    // The entries stored under key; empty when the key is absent (silently)
    // or its value is damaged (logged as an error naming the key).
    static std::vector<std::string> ReadStringArray(const std::string& key);

    // The stored form of entries, or nothing (with the reason) when an entry
    // is too long.
    static std::optional<std::string> Encode(const std::vector<std::string>& entries, const std::string& key,
                                             std::string& error);
    // The entries of a stored value, or nothing (with the reason) when it is
    // damaged. Characters after the last entry are ignored.
    static std::optional<std::vector<std::string>> Decode(std::string_view value, const std::string& key,
                                                          std::string& error);
};
