#pragma once

#include <string>
#include <vector>

#include "PrintModule.h"

namespace ZemraTool {

// Finds, opens and checks the sheet printer module (PrintModule.h) the first
// time a sheet is written, and keeps it for the rest of the process.
//
// The module is looked for, in order: at $ZEMRA_PRINT_MODULE alone when that
// is set; else where it is installed, seen from the program's own folder
// (InstalledRelative()), then in the build tree this program was built in.
// A candidate is refused when it cannot be opened, lacks an entry point or
// was built for another interface version.
class PrintModuleLoader {
public:
    struct EntryPoints {
        ZemraPrint::WriteFunction write = nullptr;
        ZemraPrint::ReleaseFunction releaseFontCaches = nullptr;
    };

    // The opened module. Throws std::runtime_error with one line naming every
    // path tried and why it was refused; a later call tries again.
    static const EntryPoints& Get();
    // The opened module, or nullptr when Get() has not succeeded yet.
    static const EntryPoints* IfLoaded();

    // The candidates for an environment value (empty: unset) and the
    // program's folder (empty: unknown), in the order they are tried.
    static std::vector<std::string> Candidates(const std::string& environment, const std::string& executableDir);
    // Where the module is installed as seen from the installed programs'
    // folder: "/../lib/zemra/zemra-print.so" for the usual bin/ and lib/.
    static std::string InstalledRelative();

    // Opens the module at `path` and checks its interface. False with the
    // reason in `why` (which names the path) when it is refused.
    static bool Open(const std::string& path, EntryPoints& entryPoints, std::string& why);
};

}  // namespace ZemraTool
