#include "platform/store/DataFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

std::string DataFolder::FromArguments(int argc, const char* const* argv, bool* found) {
    std::string value;
    bool seen = false;
    const std::size_t length = std::strlen(Argument);
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, Argument) == 0) {
            seen = true;
            value = i + 1 < argc ? argv[++i] : "";
        } else if (std::strncmp(arg, Argument, length) == 0 && arg[length] == '=') {
            seen = true;
            value = arg + length + 1;
        }
    }
    if (found) *found = seen;
    return value;
}

std::string DataFolder::Resolve(const std::string& explicitDir, std::string& error) {
    std::string folder = explicitDir;
    if (folder.empty()) {
        const char* env = std::getenv(EnvironmentVariable);
        if (env && *env) folder = env;
    }
    if (folder.empty()) {
        char* pref = SDL_GetPrefPath("", "Zemra");
        if (!pref) {
            error = std::string("no per-user data folder: ") + SDL_GetError();
            return "";
        }
        folder = pref;
        SDL_free(pref);
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        error = "cannot use the data folder " + folder + (ec ? ": " + ec.message() : ": not a folder");
        return "";
    }
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}
