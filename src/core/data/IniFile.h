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
// what() is "file:line: reason" for a line that cannot be read and
// "file: reason" for a value or the file as a whole; Located() names the
// line of either, as the start of the game reports it.
class SettingsError : public std::runtime_error {
public:
    // line: the line of the file the error is on, 0 for none; lineInWhat:
    // whether what() carries it (the syntax errors).
    SettingsError(std::string file, int line, std::string reason, bool lineInWhat);

    const std::string& File() const { return file; }
    int Line() const { return line; }
    const std::string& Reason() const { return reason; }
    // "file line 7: reason", or "file: reason" without a line.
    std::string Located() const;

private:
    std::string file;
    int line;
    std::string reason;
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
    // The line of the key; of its section's first header when the key is
    // missing; 0 when the section is missing too.
    int Line(const std::string& section, const std::string& key) const;
    // A SettingsError of the key's value, on Line(section, key):
    // "[section] key " followed by what.
    SettingsError ValueError(const std::string& section, const std::string& key, const std::string& what) const;

private:
    std::string source;
    Sections sections;
    // Line numbers from 1: each section's first header, each key's line.
    std::map<std::string, int> sectionLines;
    std::map<std::string, std::map<std::string, int>> keyLines;
};
