/*
 * Turns the text of an input script into a list of typed commands, or into one message naming the
 * line that stopped it. Load reads a file whole and hands its text to Parse, which drops blank
 * lines and comments and passes the rest to ParseLine. That function checks one command with its
 * arguments and fills a Script::Line. A failure travels back as false plus a reason, to which
 * Parse adds the script name and line number.
 */
#include "platform/engine/Script.h"

#include "platform/engine/AppOptions.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace Engine {

namespace {

// A carriage return counts as space, so a script with CRLF line ends reads like one with LF:
// getline takes off the line feed and Trim the rest.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string Trim(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsSpace(text[begin])) ++begin;
    while (end > begin && IsSpace(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSpace(text[i])) ++i;
        std::size_t start = i;
        while (i < text.size() && !IsSpace(text[i])) ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// Takes the whole text or nothing: from_chars skips no spaces and accepts no plus sign, and the
// test on ptr turns down "12x". A number too large for int comes back as an error code, not as a
// wrapped value.
bool ParseInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

// Two whole numbers from low to high, and nothing else.
bool TwoNumbers(const std::vector<std::string>& words, int low, int high, int& a, int& b) {
    return words.size() == 3 && ParseInt(words[1], a) && ParseInt(words[2], b) && a >= low && a <= high &&
           b >= low && b <= high;
}

// Digits are mapped by their distance from Alpha0, so Key must keep its ten digit keys in a row:
// "7" gives Alpha0 + 7. Other names match exactly, case included.
bool KeyByName(const std::string& name, Key& key) {
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        key = static_cast<Key>(static_cast<int>(Key::Alpha0) + (name[0] - '0'));
        return true;
    }
    static const std::pair<const char*, Key> named[] = {
        {"Escape", Key::Escape}, {"Delete", Key::Delete}, {"Backspace", Key::Backspace}, {"Up", Key::Up},
        {"Down", Key::Down},     {"Left", Key::Left},     {"Right", Key::Right},         {"Enter", Key::Return},
        {"Space", Key::Space},   {"Tab", Key::Tab}};
    for (const auto& [text, mapped] : named) {
        if (name == text) {
            key = mapped;
            return true;
        }
    }
    return false;
}

// One command line (trimmed, not blank, not a comment) into line; false
// with the reason.
bool ParseLine(const std::string& text, Script::Line& line, std::string& reason) {
    const std::vector<std::string> words = Words(text);
    const std::string& command = words[0];
    // The text after the command word: tap-text's text and the paths; and
    // that text as an error message shows it.
    const std::string rest = Trim(text.substr(command.size()));
    const std::string shown = Script::Echo(rest);
    // The last pixel of the largest size resize accepts: 16384 pixels are numbered 0 to 16383.
    constexpr int MaxPixel = 16383;
    if (command == "wait") {
        line.command = Script::Command::Wait;
        // Zero must be refused: ScriptRunner takes zero frames left as no line running and would
        // start the same wait again on each frame.
        if (words.size() != 2 || !ParseInt(words[1], line.first) || line.first < 1) {
            reason = "wait needs a whole number of frames from 1, not '" + shown + "'";
            return false;
        }
    } else if (command == "tap" || command == "touch") {
        line.command = command == "tap" ? Script::Command::Tap : Script::Command::Touch;
        if (!TwoNumbers(words, 0, MaxPixel, line.first, line.second)) {
            reason = command + " needs X Y in window pixels, not '" + shown + "'";
            return false;
        }
    } else if (command == "tap-cell") {
        line.command = Script::Command::TapCell;
        // No range is checked here, so negative numbers pass; whether such a cell is shown is for
        // the locator to say when the line is played.
        if (words.size() != 3 || !ParseInt(words[1], line.first) || !ParseInt(words[2], line.second)) {
            reason = "tap-cell needs a column and a row, not '" + shown + "'";
            return false;
        }
    } else if (command == "tap-text") {
        line.command = Script::Command::TapText;
        if (rest.empty()) {
            reason = "tap-text needs a text";
            return false;
        }
        line.text = rest;
    } else if (command == "key") {
        line.command = Script::Command::Key;
        // A missing name or extra words leave this empty, which KeyByName refuses. "shift+5" sets
        // shift and leaves "5"; a bare "shift+" leaves nothing and fails too.
        std::string name = words.size() == 2 ? words[1] : "";
        if (name.rfind("shift+", 0) == 0) {
            line.shift = true;
            name = name.substr(6);
        }
        if (!KeyByName(name, line.key)) {
            reason = "key needs 0-9, Escape, Delete, Backspace, Up, Down, Left, Right, Enter, Space or Tab, "
                     "optionally after shift+, not '" + shown + "'";
            return false;
        }
    } else if (command == "resize") {
        line.command = Script::Command::Resize;
        if (!TwoNumbers(words, 16, 16384, line.first, line.second)) {
            reason = "resize needs a width and a height in pixels (16 to 16384), not '" + shown + "'";
            return false;
        }
        // Both sides can be in range and the frame still be refused as a whole.
        if (const std::string tooLarge = AppOptions::FrameTooLarge(line.first, line.second); !tooLarge.empty()) {
            reason = "resize " + shown + ": " + tooLarge;
            return false;
        }
    } else if (command == "screenshot" || command == "tree") {
        line.command = command == "tree" ? Script::Command::Tree : Script::Command::Screenshot;
        if (rest.empty()) {
            reason = command + " needs a file name";
            return false;
        }
        // A screenshot is a PNG or a JPEG by its name, as --screenshot's.
        if (line.command == Script::Command::Screenshot &&
            AppOptions::ScreenshotFormatOf(rest) == AppOptions::ImageFormat::None) {
            reason = "screenshot writes .png or .jpg (.jpeg) files, not '" + shown + "'";
            return false;
        }
        line.text = rest;
    } else if (command == "quit" || command == "hide" || command == "show") {
        line.command = command == "quit"   ? Script::Command::Quit
                       : command == "hide" ? Script::Command::Hide
                                           : Script::Command::Show;
        if (words.size() != 1) {
            reason = command + " takes nothing after it, not '" + shown + "'";
            return false;
        }
    } else {
        reason = "unknown command '" + Script::Echo(command) + "'";
        return false;
    }
    return true;
}

} // namespace

// The limit counts bytes of the input, so escapes can make the result longer than MaxEchoed. While
// the first byte left out is a UTF-8 continuation byte (10xxxxxx), the cut moves back: a character
// at offsets 79 to 81 moves it from 80 to 79 and is dropped whole.
std::string Script::Echo(std::string_view text) {
    // Cut at a character's first byte, never inside one.
    std::size_t end = std::min(text.size(), MaxEchoed);
    if (end < text.size()) {
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    }
    std::string shown;
    for (const char c : text.substr(0, end)) {
        // A plain char may be signed, and bytes from 0x80 up would then compare below 0x20 and be
        // escaped; as unsigned they pass through and UTF-8 text stays readable.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            static const char hex[] = "0123456789abcdef";
            shown += "\\x";
            shown += hex[byte >> 4];
            shown += hex[byte & 0xF];
        } else {
            shown += c;
        }
    }
    if (end < text.size()) shown += "...";
    return shown;
}

// Lines gather in a local script that is moved to out at the end, so on failure out keeps what it
// had.
bool Script::Parse(const std::string& text, const std::string& name, Script& out, std::string& error) {
    Script parsed;
    parsed.fileName = name;
    auto fail = [&](int number, const std::string& reason) {
        error = "script " + name + " line " + std::to_string(number) + ": " + reason;
        return false;
    };
    // Without this check the mark would stick to the first word and the message would speak of an
    // unknown command.
    if (text.starts_with("\xEF\xBB\xBF")) {
        return fail(1, "starts with a UTF-8 byte-order mark (EF BB BF); save the script without one");
    }
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        if (raw.size() > MaxLineBytes) {
            return fail(number, "longer than " + std::to_string(MaxLineBytes) + " bytes (4 KiB)");
        }
        const std::string trimmed = Trim(raw);
        if (trimmed.empty() || trimmed[0] == '#') {
            continue;
        }
        Line line;
        line.number = number;
        std::string reason;
        if (!ParseLine(trimmed, line, reason)) {
            return fail(number, reason);
        }
        parsed.lines.push_back(std::move(line));
    }
    out = std::move(parsed);
    return true;
}

bool Script::Load(const std::string& path, Script& out, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "cannot read the script " + path + ": " + (ec ? ec.message() : "not a file");
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    // Tests the file stream, not text: inserting an empty file sets the fail bit of text alone,
    // and an empty script is valid.
    if (!file || file.bad()) {
        error = "cannot read the script " + path + ": " + std::strerror(errno);
        return false;
    }
    return Parse(text.str(), path, out, error);
}

} // namespace Engine
