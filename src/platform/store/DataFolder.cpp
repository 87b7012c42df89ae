#include "platform/store/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#if ZEMRA_SDL_PREF_PATH
#include <SDL.h>
#endif

namespace {

// The per-user folder of the program on this system. On the desktop this is
// the XDG data home's "Zemra" folder: $XDG_DATA_HOME/Zemra, or
// ~/.local/share/Zemra when that is unset, empty or relative (as the XDG
// base directory rules say), made with the user's rights only when create is
// set. The phones and other systems take SDL's per-user preference folder.
std::string PerUserFolder(bool create, std::string& error) {
#if ZEMRA_SDL_PREF_PATH
    (void)create;
    char* pref = SDL_GetPrefPath("", "Zemra");
    if (!pref) {
        error = std::string("no per-user data folder: ") + SDL_GetError();
        return "";
    }
    std::string folder = pref;
    SDL_free(pref);
    return folder;
#else
    namespace fs = std::filesystem;
    fs::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = fs::path(home) / ".local" / "share";
    } else {
        error = "no per-user data folder: neither XDG_DATA_HOME nor HOME is set";
        return "";
    }
    const fs::path folder = base / "Zemra";
    std::error_code ec;
    if (create && fs::create_directories(folder, ec))
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    return folder.string();
#endif
}

}  // namespace

std::string DataFolder::Resolve(const std::string& explicitDir, std::string& error, bool create) {
    std::string folder = explicitDir;
    if (folder.empty()) {
        const char* env = std::getenv(EnvironmentVariable);
        if (env && *env) folder = env;
    }
    if (folder.empty()) {
        folder = PerUserFolder(create, error);
        if (folder.empty()) return "";
    }
    std::error_code ec;
    if (create) std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        error = "cannot use the data folder " + folder + (ec ? ": " + ec.message() : ": not a folder");
        return "";
    }
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}
