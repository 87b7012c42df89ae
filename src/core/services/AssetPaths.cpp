#include "core/services/AssetPaths.h"

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <system_error>

// The installed data folder relative to the installed programs' folder, set
// by the install rules from the chosen bin and data folders.
#ifndef ZEMRA_INSTALL_ASSETS_FROM_BIN
#define ZEMRA_INSTALL_ASSETS_FROM_BIN "../share/zemra"
#endif

namespace {
bool IsFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

// The folder of the running program, from the kernel's link to it; empty
// where there is none.
std::string ExecutableDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    return exe.parent_path().string();
}
}  // namespace

std::string AssetPaths::InstalledRelative() { return std::string("/") + ZEMRA_INSTALL_ASSETS_FROM_BIN; }

std::string AssetPaths::Find(const Places& places) {
    if (IsFolder(places.environment)) return places.environment;
    const std::string& exe = places.executableDir;
    if (!exe.empty() && IsFolder(exe + InstalledRelative())) return exe + InstalledRelative();
    if (IsFolder(places.sourceAssets)) return places.sourceAssets;
    if (!exe.empty()) {
        for (const char* candidate : {"/assets", "/../assets"}) {
            if (IsFolder(exe + candidate)) return exe + candidate;
        }
    }
    return places.sourceAssets;
}

AssetPaths::Places AssetPaths::Current() {
    Places places;
    if (const char* env = std::getenv("ZEMRA_ASSET_DIR")) places.environment = env;
    places.executableDir = ExecutableDir();
    places.sourceAssets = ZEMRA_ASSET_DIR;
    return places;
}

std::string AssetPaths::Directory() { return Find(Current()); }

std::string AssetPaths::Path(const std::string& relative) { return Directory() + "/" + relative; }
