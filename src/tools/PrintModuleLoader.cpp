/*
 * Resolves the printer module's entry points through dlopen and dlsym and hands them out as plain
 * function pointers. Get() walks the paths from Candidates(), passes each to Open() and stores the
 * first accepted result in a function-local static, which later calls and IfLoaded() read under
 * the same mutex. Failed attempts store nothing; their reasons are joined into the exception text.
 */
#include "PrintModuleLoader.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "core/services/AssetPaths.h"

// The installed module relative to the installed programs' folder, set by the
// install rules from the chosen bin and lib folders.
#ifndef ZEMRA_INSTALL_PRINT_MODULE_FROM_BIN
#define ZEMRA_INSTALL_PRINT_MODULE_FROM_BIN "../lib/zemra/zemra-print.so"
#endif
// The module in the build tree this program comes from.
#ifndef ZEMRA_PRINT_MODULE_BUILD_PATH
#define ZEMRA_PRINT_MODULE_BUILD_PATH ""
#endif

namespace ZemraTool {

namespace {

std::mutex& LoadLock() {
    static std::mutex lock;
    return lock;
}

// Set once, by the first Get() that opens a module; never closed.
std::unique_ptr<PrintModuleLoader::EntryPoints>& Loaded() {
    static std::unique_ptr<PrintModuleLoader::EntryPoints> loaded;
    return loaded;
}

}  // namespace

std::string PrintModuleLoader::InstalledRelative() { return std::string("/") + ZEMRA_INSTALL_PRINT_MODULE_FROM_BIN; }

std::vector<std::string> PrintModuleLoader::Candidates(const std::string& environment,
                                                       const std::string& executableDir) {
    if (!environment.empty()) return {environment};
    std::vector<std::string> places;
    // The join is purely textual: with the default macro, "/opt/z/bin" becomes
    // "/opt/z/lib/zemra/zemra-print.so", whether or not that file exists.
    if (!executableDir.empty())
        places.push_back(std::filesystem::path(executableDir + InstalledRelative()).lexically_normal().string());
    const std::string built = ZEMRA_PRINT_MODULE_BUILD_PATH;
    // An identical path is left out so that one failure is not tried and reported twice.
    if (!built.empty() && (places.empty() || places.front() != built)) places.push_back(built);
    return places;
}

bool PrintModuleLoader::Open(const std::string& path, EntryPoints& entryPoints, std::string& why) {
    // RTLD_NOW makes an unresolved function fail here, where it becomes a refusal, rather than in
    // the middle of a write. RTLD_LOCAL keeps the module's symbols out of the lookup for objects
    // loaded later.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* error = dlerror();
        const std::string text = error != nullptr ? error : "cannot open";
        // The text from dlerror() often starts with the path already, so the path is added only
        // when absent.
        why = text.compare(0, path.size(), path) == 0 ? text : path + ": " + text;
        return false;
    }
    // Failures past this point must close the handle; on success it stays open because the
    // returned pointers lead into the module.
    const auto refuse = [&](const std::string& reason) {
        dlclose(handle);
        why = path + ": " + reason;
        return false;
    };
    const auto versionOf = reinterpret_cast<ZemraPrint::InterfaceFunction>(dlsym(handle, ZemraPrint::InterfaceSymbol));
    if (versionOf == nullptr) return refuse(std::string("no entry point ") + ZemraPrint::InterfaceSymbol);
    const int version = versionOf();
    if (version != ZemraPrint::InterfaceVersion)
        return refuse("interface version " + std::to_string(version) + ", this program needs " +
                      std::to_string(ZemraPrint::InterfaceVersion));
    EntryPoints found;
    found.write = reinterpret_cast<ZemraPrint::WriteFunction>(dlsym(handle, ZemraPrint::WriteSymbol));
    if (found.write == nullptr) return refuse(std::string("no entry point ") + ZemraPrint::WriteSymbol);
    found.releaseFontCaches = reinterpret_cast<ZemraPrint::ReleaseFunction>(dlsym(handle, ZemraPrint::ReleaseSymbol));
    if (found.releaseFontCaches == nullptr) return refuse(std::string("no entry point ") + ZemraPrint::ReleaseSymbol);
    // Assigned only after both lookups succeed, so a refusal leaves the caller's struct untouched.
    entryPoints = found;
    return true;
}

const PrintModuleLoader::EntryPoints& PrintModuleLoader::Get() {
    // Held through the whole search, so that simultaneous first calls open the module once.
    const std::lock_guard<std::mutex> guard(LoadLock());
    auto& loaded = Loaded();
    if (loaded) return *loaded;
    const char* env = std::getenv("ZEMRA_PRINT_MODULE");
    std::string reasons;
    for (const std::string& path : Candidates(env != nullptr ? env : "", AssetPaths::Current().executableDir)) {
        EntryPoints entryPoints;
        std::string why;
        if (Open(path, entryPoints, why)) {
            loaded = std::make_unique<EntryPoints>(entryPoints);
            return *loaded;
        }
        reasons += (reasons.empty() ? "" : "; ") + why;
    }
    // No reasons means no candidates: the environment value, the program's folder and the build
    // path were all empty.
    if (reasons.empty()) reasons = "no place to look for zemra-print.so";
    throw std::runtime_error("cannot load the sheet printer: " + reasons);
}

const PrintModuleLoader::EntryPoints* PrintModuleLoader::IfLoaded() {
    const std::lock_guard<std::mutex> guard(LoadLock());
    return Loaded().get();
}

}  // namespace ZemraTool
