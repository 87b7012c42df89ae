#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Input.h"

namespace Engine {

// A parsed input script (`--script FILE`): one command per line, blank lines
// and lines starting with '#' skipped. Reading is strict: a line that cannot
// be read fails the whole script with "script FILE line N: ...", so nothing
// runs; so do a line longer than 4 KiB and a byte-order mark at the start
// (named as such). A message shows at most 80 bytes of the line, control
// bytes as \xNN. ScriptRunner plays the commands one a frame.
class Script {
public:
    enum class Command { Wait, Tap, Touch, TapCell, TapText, Key, Resize, Screenshot, Tree, Quit, Hide, Show };

    struct Line {
        Command command = Command::Wait;
        // The 1-based line number in the file.
        int number = 0;
        // wait: frames; tap, touch: window pixel x, y; tap-cell: column,
        // row; resize: width, height.
        int first = 0;
        int second = 0;
        // tap-text: the text; screenshot, tree: the path.
        std::string text;
        // key: the key and whether Shift is held with it.
        Key key = Key::Count;
        bool shift = false;
    };

    static constexpr std::size_t MaxLineBytes = 4096;
    static constexpr std::size_t MaxEchoed = 80;

    // Text of a script line as an error message quotes it: its first 80
    // bytes (cut before a character, "..." after a cut), control bytes
    // written as \xNN.
    static std::string Echo(std::string_view text);

    // Reads the lines of text; fileName names the script in messages.
    // False with the message of the first bad line.
    static bool Parse(const std::string& text, const std::string& fileName, Script& out, std::string& error);
    // Reads the file at path. False when it cannot be read or a line is bad.
    static bool Load(const std::string& path, Script& out, std::string& error);

    const std::vector<Line>& Lines() const { return lines; }
    const std::string& FileName() const { return fileName; }

private:
    std::vector<Line> lines;
    std::string fileName;
};

} // namespace Engine
