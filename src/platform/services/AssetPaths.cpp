/*
 * Tests candidate folders on disk in order of priority, with nothing cached, so each Path call
 * repeats the search.
 */
#include "platform/services/AssetPaths.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace {
bool IsFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
}
}  // namespace

std::string AssetPaths::Directory() {
    if (const char* env = std::getenv("ZEMRA_ASSET_DIR"); env != nullptr && IsFolder(env)) return env;
    if (IsFolder(ZEMRA_ASSET_DIR)) return ZEMRA_ASSET_DIR;
    // SDL's string belongs to the caller and ends in a path separator, so it is freed here and
    // candidates are appended directly.
    if (char* base = SDL_GetBasePath()) {
        std::string dir = base;
        SDL_free(base);
        for (const char* candidate : {"assets", "../assets", "../share/zemra/assets"}) {
            if (IsFolder(dir + candidate)) return dir + candidate;
        }
    }
    return ZEMRA_ASSET_DIR;
}

std::string AssetPaths::Path(const std::string& relative) { return Directory() + "/" + relative; }
