#pragma once

#include <string>

// Where the game's assets (localization.tsv, resources/, sounds/) are found.
class AssetPaths {
public:
    // The asset folder: the environment variable ZEMRA_ASSET_DIR when set,
    // else the source tree's assets/ this build was made from, else an
    // assets/ folder next to the executable or one level above it.
    static std::string Directory();
    // Directory() + "/" + relative.
    static std::string Path(const std::string& relative);
};
