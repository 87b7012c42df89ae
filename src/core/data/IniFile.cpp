#include "core/data/IniFile.h"

#include <ini.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>

namespace {

// White space as inih trims it (isspace in the C locale), so that the checks
// below see each line as inih does.
constexpr std::string_view Space = " \t\n\v\f\r";

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(Space);
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(Space);
    return s.substr(first, last - first + 1);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// inih, as Debian builds it, keeps its options in process-wide variables;
// one parse at a time sets and uses them.
std::mutex& ParserLock() {
    static std::mutex lock;
    return lock;
}

// The state of one parse, shared by the line reader and the value handler.
//
// inih splits lines into sections, keys and values, drops comments and the
// byte-order mark, and trims. It reports a broken line by its number only,
// accepts a few lines this format refuses ("[]", "[a] b", "a: b"), and cuts
// section names at 49 bytes and lines at a NUL byte. So the reader, which
// hands inih one line at a time, counts the lines, keeps the section and
// checks what inih lets pass; the handler checks the keys.
struct ParseState {
    IniFile::Sections* sections = nullptr;
    std::map<std::string, int>* sectionLines = nullptr;
    std::map<std::string, std::map<std::string, int>>* keyLines = nullptr;
    const std::string* source = nullptr;
    std::string_view text;
    std::size_t pos = 0;
    int lineNumber = 0;
    std::string_view line;  // the current line, trimmed
    std::string section;
    bool inSection = false;
    std::optional<SettingsError> error;

    void Fail(const std::string& what) {
        if (!error) error.emplace(*source, lineNumber, what, true);
    }

    // Checks the line inih is about to read; false stops the parse.
    bool CheckLine() {
        if (line.empty() || line[0] == ';' || line[0] == '#') return true;
        if (line.find('\0') != std::string_view::npos) {
            Fail("NUL byte in line");
        } else if (line[0] == '[') {
            if (line.back() != ']') {
                Fail("section header without closing ]");
            } else {
                section = std::string(Trim(line.substr(1, line.size() - 2)));
                if (section.empty()) Fail("empty section name");
                inSection = true;
                (*sections)[section];
                sectionLines->emplace(section, lineNumber);
            }
        } else {
            const auto eq = line.find('=');
            if (eq == std::string_view::npos) {
                Fail("expected key = value");
            } else if (line.substr(0, eq).find(':') != std::string_view::npos) {
                Fail("key " + std::string(Trim(line.substr(0, eq))) + " holds ':'");
            }
        }
        return !error;
    }
};

// An fgets-like reader over the text: copies one line, its line end
// included, into `buffer` (which the parse sizes to hold any line).
char* ReadLine(char* buffer, int size, void* stream) {
    auto& state = *static_cast<ParseState*>(stream);
    if (state.error || state.pos >= state.text.size()) return nullptr;
    const std::size_t newline = state.text.find('\n', state.pos);
    const std::size_t end = newline == std::string_view::npos ? state.text.size() : newline + 1;
    std::string_view line = state.text.substr(state.pos, end - state.pos);
    state.pos = end;
    ++state.lineNumber;
    if (size < 1 || line.size() > static_cast<std::size_t>(size - 1)) {
        state.Fail("line too long");
        return nullptr;
    }
    std::memcpy(buffer, line.data(), line.size());
    buffer[line.size()] = '\0';

    if (state.lineNumber == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
    state.line = Trim(line);
    return state.CheckLine() ? buffer : nullptr;
}

int OnValue(void* user, const char* /*section*/, const char* name, const char* value) {
    auto& state = *static_cast<ParseState*>(user);
    const std::string key(name);
    if (key.empty()) {
        state.Fail("empty key");
    } else if (!state.inSection) {
        state.Fail("key " + key + " before any [section]");
    } else {
        auto& values = (*state.sections)[state.section];
        if (values.contains(key)) {
            state.Fail("key " + key + " repeated in [" + state.section + "]");
        } else {
            values.emplace(key, value);
            (*state.keyLines)[state.section][key] = state.lineNumber;
        }
    }
    return state.error ? 0 : 1;
}

}  // namespace

namespace {
// "file", the line after `separator` when there is one, ": " and the reason.
std::string Message(const std::string& file, const char* separator, int line, const std::string& reason) {
    std::string message = file;
    if (separator) {
        message.append(separator);
        message.append(std::to_string(line));
    }
    message.append(": ");
    message.append(reason);
    return message;
}
}  // namespace

SettingsError::SettingsError(std::string file, int line, std::string reason, bool lineInWhat)
    : std::runtime_error(Message(file, lineInWhat ? ":" : nullptr, line, reason)),
      file(std::move(file)),
      line(line),
      reason(std::move(reason)) {}

std::string SettingsError::Located() const { return Message(file, line > 0 ? " line " : nullptr, line, reason); }

IniFile IniFile::Parse(std::string_view text, std::string sourceName) {
    IniFile ini;
    ini.source = std::move(sourceName);
    // Room for the longest line, its line end and inih's terminating NUL.
    if (text.size() > INT_MAX - 4) throw SettingsError(ini.source, 0, "settings file too large", false);

    ParseState state;
    state.sections = &ini.sections;
    state.sectionLines = &ini.sectionLines;
    state.keyLines = &ini.keyLines;
    state.source = &ini.source;
    state.text = text;
    int result = 0;
    {
        const std::lock_guard<std::mutex> guard(ParserLock());
        ini_allow_bom = true;
        ini_allow_multiline = false;
        ini_allow_inline_comments = false;  // values may hold ';' and '#'
        ini_allow_no_value = false;
        ini_stop_on_first_error = true;
        ini_use_stack = false;
        ini_allow_realloc = false;
        ini_initial_alloc = static_cast<int>(text.size()) + 4;
        ini_max_line = ini_initial_alloc;
        result = ini_parse_stream(ReadLine, &state, OnValue, &state);
    }
    if (state.error) throw *state.error;
    if (result == -2) throw SettingsError(ini.source, 0, "out of memory", false);
    // inih refuses no line that the reader lets through; a number here would
    // mean the two disagree.
    if (result != 0) throw SettingsError(ini.source, result, "malformed line", true);
    return ini;
}

IniFile IniFile::Load(const std::string& path) {
    // A folder opens as a stream but reads as nothing: only a file is one.
    std::error_code error;
    std::ifstream in;
    if (std::filesystem::is_regular_file(path, error)) in.open(path, std::ios::binary);
    if (!in.is_open()) throw SettingsError(path, 0, "settings file missing or unreadable", false);
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) throw SettingsError(path, 0, "settings file unreadable", false);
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
    throw ValueError(section, key, "is missing");
}

std::vector<std::uint8_t> IniFile::GetHex(const std::string& section, const std::string& key,
                                          std::size_t byteCount) const {
    const std::string& value = Get(section, key);
    const auto fail = [&] {
        throw ValueError(section, key, "must be " + std::to_string(2 * byteCount) + " hexadecimal digits");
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

int IniFile::Line(const std::string& section, const std::string& key) const {
    const auto s = keyLines.find(section);
    if (s != keyLines.end()) {
        const auto k = s->second.find(key);
        if (k != s->second.end()) return k->second;
    }
    const auto header = sectionLines.find(section);
    return header == sectionLines.end() ? 0 : header->second;
}

SettingsError IniFile::ValueError(const std::string& section, const std::string& key, const std::string& what) const {
    return SettingsError(source, Line(section, key), "[" + section + "] " + key + " " + what, false);
}
