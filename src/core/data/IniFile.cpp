#include "core/data/IniFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

IniFile IniFile::Parse(std::string_view text, std::string sourceName) {
    IniFile ini;
    ini.source = std::move(sourceName);
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);

    std::string section;
    bool inSection = false;
    int lineNumber = 0;
    for (std::size_t pos = 0; pos <= text.size();) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (line.ends_with('\r')) line.remove_suffix(1);
        line = Trim(line);
        const auto fail = [&](const std::string& what) {
            throw SettingsError(ini.source + ":" + std::to_string(lineNumber) + ": " + what);
        };

        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line[0] == '[') {
            if (line.back() != ']') fail("section header without closing ]");
            section = std::string(Trim(line.substr(1, line.size() - 2)));
            if (section.empty()) fail("empty section name");
            inSection = true;
            ini.sections[section];
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) fail("expected key = value");
        const std::string key(Trim(line.substr(0, eq)));
        if (key.empty()) fail("empty key");
        if (!inSection) fail("key " + key + " before any [section]");
        auto& values = ini.sections[section];
        if (values.contains(key)) fail("key " + key + " repeated in [" + section + "]");
        values.emplace(key, std::string(Trim(line.substr(eq + 1))));
    }
    return ini;
}

IniFile IniFile::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SettingsError(path + ": settings file missing or unreadable");
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) throw SettingsError(path + ": settings file unreadable");
    return Parse(content.str(), path);
}

bool IniFile::Has(const std::string& section, const std::string& key) const {
    const auto s = sections.find(section);
    return s != sections.end() && s->second.contains(key);
}

const std::string& IniFile::Get(const std::string& section, const std::string& key) const {
    const auto s = sections.find(section);
    if (s != sections.end()) {
        const auto v = s->second.find(key);
        if (v != s->second.end()) return v->second;
    }
    throw SettingsError(Where(section, key) + " is missing");
}

std::vector<std::uint8_t> IniFile::GetHex(const std::string& section, const std::string& key,
                                          std::size_t byteCount) const {
    const std::string& value = Get(section, key);
    const auto fail = [&] {
        throw SettingsError(Where(section, key) + " must be " + std::to_string(2 * byteCount) +
                            " hexadecimal digits");
    };
    if (value.size() != 2 * byteCount) fail();
    std::vector<std::uint8_t> bytes(byteCount);
    for (std::size_t i = 0; i < byteCount; ++i) {
        const int high = HexValue(value[2 * i]);
        const int low = HexValue(value[2 * i + 1]);
        if (high < 0 || low < 0) fail();
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return bytes;
}

std::string IniFile::Where(const std::string& section, const std::string& key) const {
    return source + ": [" + section + "] " + key;
}
