#pragma once

#include <string>
#include <vector>

// Where the game keeps what it remembers (prefs.sqlite). The game and the
// zemra-puzzle tool resolve it the same way: the --data-dir argument, else
// the environment variable ZEMRA_DATA_DIR, else the per-user data folder
// "Zemra" ($XDG_DATA_HOME/Zemra or ~/.local/share/Zemra on the desktop, the
// system's preference folder for the program elsewhere).
class DataFolder {
public:
    static constexpr const char* Argument = "--data-dir";
    static constexpr const char* EnvironmentVariable = "ZEMRA_DATA_DIR";

    // The value given as "--data-dir DIR" or "--data-dir=DIR" (the last one
    // wins), or "" when there is none. found tells whether the argument was
    // there at all, so that a missing DIR can be reported.
    static std::string FromArguments(int argc, const char* const* argv, bool* found = nullptr);
    // The same for a list of arguments (without the program name), taking
    // the data-folder arguments out of it.
    static std::string TakeFromArguments(std::vector<std::string>& args, bool* found = nullptr);

    // The data folder for an explicit choice ("" for none), created when it
    // does not exist yet unless create is false. "" with the reason in error
    // when there is none.
    static std::string Resolve(const std::string& explicitDir, std::string& error, bool create = true);
};
