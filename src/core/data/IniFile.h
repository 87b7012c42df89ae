#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A missing, unreadable or malformed settings file, or a missing or malformed
// value. Messages name the file, section, key and line, never the value.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A small INI reader on inih. Lines are "[section]", "key = value", blank, or
// comments starting with ";" or "#" (whole lines only, so values may hold
// either character). Keys and values are trimmed of white space; CRLF line
// ends and a UTF-8 byte-order mark are accepted; lines may be of any length.
// Every key belongs to a section, and a key may appear once per section.
// Keys hold no ':' and lines no NUL byte.
class IniFile {
public:
    using Sections = std::map<std::string, std::map<std::string, std::string>>;

    // Throws SettingsError naming `sourceName` and the line.
    static IniFile Parse(std::string_view text, std::string sourceName);
    // Reads and parses the file; throws SettingsError when it is missing or
    // unreadable.
    static IniFile Load(const std::string& path);

    bool Has(const std::string& section, const std::string& key) const;
    // Throws SettingsError when the key is missing.
    const std::string& Get(const std::string& section, const std::string& key) const;
    // A value of exactly 2 * byteCount hexadecimal digits (either case).
    std::vector<std::uint8_t> GetHex(const std::string& section, const std::string& key,
                                     std::size_t byteCount) const;
    const std::string& Source() const { return source; }

private:
    std::string Where(const std::string& section, const std::string& key) const;

    std::string source;
    Sections sections;
};
