#pragma once

#include <string>

// Installs the platform's services into core's Services registry at start-up:
// the SDL log, the device culture, the localization table from
// <assets>/localization.tsv and the text resources from <assets>/resources/.
// The preference store is installed by its own owner; the clock stays the
// system clock. Problems (an unreadable or damaged table) are logged.
class PlatformServices {
public:
    struct Options {
        std::string assetDir;   // empty: AssetPaths::Directory()
        bool headless = false;  // when set, URIs are only logged, never opened
    };
    // Returns false when the localization table could not be read cleanly;
    // the game still runs (on the lines that were good, else on the keys).
    static bool Install(const Options& options);
    static bool Install() { return Install(Options{}); }
};
