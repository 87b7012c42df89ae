/*
 * Finds TrueType files by name, opens them at a pixel size and keeps each result for reuse. Get
 * looks in fonts first, then goes through PathFor and FileBytes, so several sizes of one face
 * share a single copy of the file's bytes. The cache owns the fonts it returns and closes them
 * when it is destroyed.
 */
#include "platform/engine/FontCache.h"

#include <SDL_ttf.h>

#include <string_view>
#include <vector>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/services/Services.h"

namespace Engine {

FontCache::FontCache() {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Services::Logger().Error(std::string("TTF_Init failed: ") + TTF_GetError());
    }
}

FontCache::~FontCache() {
    // Runs before the members are destroyed, so the bytes in files outlive the fonts reading from
    // them. Failed lookups are stored as null and skipped.
    for (auto& [key, font] : fonts) {
        if (font) {
            TTF_CloseFont(font);
        }
    }
}

// Earlier folders win: the environment variable, then the build's own folder if defined, then the
// system ones.
std::vector<std::string> FontCache::Folders() {
    std::vector<std::string> folders;
    if (const char* chosen = std::getenv("ZEMRA_FONT_DIR"); chosen && *chosen) {
        folders.emplace_back(chosen);
    }
#ifdef ZEMRA_FONT_DIR
    folders.emplace_back(ZEMRA_FONT_DIR);
#endif
    for (const char* folder : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
                               "/usr/local/share/fonts", "/usr/share/fonts/truetype"}) {
        folders.emplace_back(folder);
    }
    return folders;
}

std::string FontCache::PathFor(const std::string& name) { return PathFor(name, Folders()); }

std::string FontCache::PathFor(const std::string& name, const std::vector<std::string>& folders) {
    // A condensed face lives in a package of its own (fonts-dejavu-extra);
    // without it the plain face of the family stands in.
    std::vector<std::string> names = {name};
    // For example, "SansCondensed-Bold" also tries "Sans-Bold", but only after the full name has
    // failed in every folder.
    if (const std::size_t at = name.find("Condensed"); at != std::string::npos) {
        names.push_back(std::string(name).erase(at, std::string_view("Condensed").size()));
    }
    std::error_code ec;
    for (const std::string& candidateName : names) {
        for (const std::string& folder : folders) {
            std::filesystem::path candidate = std::filesystem::path(folder) / (candidateName + ".ttf");
            // With an error code passed, a missing folder counts as no match instead of throwing.
            if (std::filesystem::is_regular_file(candidate, ec)) {
                return candidate.string();
            }
        }
    }
    return {};
}

TTF_Font* FontCache::Get(const std::string& name, int pixels) {
    if (pixels < 1) {
        return nullptr;
    }
    auto key = std::make_pair(name, pixels);
    auto it = fonts.find(key);
    if (it != fonts.end()) {
        return it->second;
    }
    TTF_Font* font = nullptr;
    std::string path = PathFor(name);
    if (!path.empty()) {
        // A file that cannot be read is opened by name, for SDL's reason.
        const std::vector<char>* bytes = FileBytes(path);
        // SDL reads these bytes in place, so the entry in files must stay unchanged while the font
        // is open. The 1 hands the stream to SDL_ttf to close, not the bytes.
        font = bytes ? TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, pixels)
                     : TTF_OpenFont(path.c_str(), pixels);
    }
    // Reported once per name, whatever the number of sizes asked for.
    if (!font && !reported[name]) {
        reported[name] = true;
        Services::Logger().Error("Font not available: " + name + (path.empty() ? "" : std::string(" (") + TTF_GetError() + ")"));
    }
    if (font) {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    // A null is kept too, so a missing font is not searched for again at this size.
    fonts[key] = font;
    return font;
}

const std::vector<char>* FontCache::FileBytes(const std::string& path) {
    auto it = files.find(path);
    if (it == files.end()) {
        std::vector<char> bytes;
        std::error_code error;
        const auto size = std::filesystem::file_size(path, error);
        std::ifstream in(path, std::ios::binary);
        if (!error && in) {
            bytes.resize(static_cast<std::size_t>(size));
            // A short read drops everything, leaving the empty entry that stands for failure and
            // is returned as null from then on.
            if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
                bytes.clear();
            }
        }
        it = files.emplace(path, std::move(bytes)).first;
    }
    return it->second.empty() ? nullptr : &it->second;
}

} // namespace Engine
