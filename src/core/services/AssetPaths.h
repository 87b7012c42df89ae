#pragma once

#include <string>

// Where the game's assets (localization.tsv, settings.ini, resources/,
// sounds/) are found, for the game and for the command-line tool alike.
class AssetPaths {
public:
    // The places a lookup weighs; an empty field is no candidate.
    struct Places {
        std::string environment;    // the variable ZEMRA_ASSET_DIR
        std::string executableDir;  // the folder of the running program
        std::string sourceAssets;   // the source tree's assets/ of this build
    };

    // The asset folder for these places, first existing folder of:
    //   1. environment,
    //   2. executableDir + InstalledRelative() (an installed program),
    //   3. sourceAssets (a program in its build tree),
    //   4. executableDir + "/assets", then executableDir + "/../assets";
    // sourceAssets when none exists, so errors name a meaningful path.
    static std::string Find(const Places& places);
    // The places of the running program.
    static Places Current();
    // Find(Current()).
    static std::string Directory();
    // Directory() + "/" + relative.
    static std::string Path(const std::string& relative);
    // Where the assets are installed as seen from the installed programs'
    // folder: "/../share/zemra" for the usual bin/ and share/ folders.
    static std::string InstalledRelative();
};
