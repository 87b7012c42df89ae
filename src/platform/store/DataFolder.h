#pragma once

#include <string>

// Where the game keeps what it remembers (prefs.sqlite). The game and the
// zemra-puzzle tool resolve it the same way: their --data-dir argument, else
// the environment variable ZEMRA_DATA_DIR, else the per-user data folder
// "Zemra" ($XDG_DATA_HOME/Zemra or ~/.local/share/Zemra on the desktop, the
// system's preference folder for the program elsewhere).
class DataFolder {
public:
    static constexpr const char* EnvironmentVariable = "ZEMRA_DATA_DIR";

    // The data folder for an explicit choice ("" for none), created when it
    // does not exist yet unless create is false. "" with the reason in error
    // when there is none.
    static std::string Resolve(const std::string& explicitDir, std::string& error, bool create = true);
};
