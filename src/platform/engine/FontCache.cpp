#include "platform/engine/FontCache.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>

#include "core/services/Services.h"

namespace Engine {

FontCache::FontCache() {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Services::Logger().Error(std::string("TTF_Init failed: ") + TTF_GetError());
    }
}

FontCache::~FontCache() {
    for (auto& [key, font] : fonts) {
        if (font) {
            TTF_CloseFont(font);
        }
    }
}

std::string FontCache::PathFor(const std::string& name) {
    std::error_code ec;
    if (const char* chosen = std::getenv("ZEMRA_FONT_DIR"); chosen && *chosen) {
        std::filesystem::path candidate = std::filesystem::path(chosen) / (name + ".ttf");
        if (std::filesystem::is_regular_file(candidate, ec)) {
            return candidate.string();
        }
    }
    static const char* const folders[] = {
#ifdef ZEMRA_FONT_DIR
        ZEMRA_FONT_DIR,
#endif
        "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
        "/usr/local/share/fonts", "/usr/share/fonts/truetype",
    };
    for (const char* folder : folders) {
        std::filesystem::path candidate = std::filesystem::path(folder) / (name + ".ttf");
        if (std::filesystem::is_regular_file(candidate, ec)) {
            return candidate.string();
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
        font = TTF_OpenFont(path.c_str(), pixels);
    }
    if (!font && !reported[name]) {
        reported[name] = true;
        Services::Logger().Error("Font not available: " + name + (path.empty() ? "" : std::string(" (") + TTF_GetError() + ")"));
    }
    if (font) {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    fonts[key] = font;
    return font;
}

} // namespace Engine
