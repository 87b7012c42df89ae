/*
 * Hands a URI to the opener installed through SetOpener, or to SDL_OpenURL while none is
 * installed; an empty URI is refused before either is tried.
 */
#include "platform/services/Uri.h"

#include <SDL.h>

#include "core/services/Services.h"

namespace {
Uri::Opener& CurrentOpener() {
    // Built on first use, so SetOpener also works during another file's static initialisation.
    static Uri::Opener opener;
    return opener;
}
}  // namespace

bool Uri::Open(const std::string& uri) {
    if (uri.empty()) {
        Services::Logger().Error("Cannot open an empty URI");
        return false;
    }
    if (const Opener& opener = CurrentOpener()) return opener(uri);
    if (SDL_OpenURL(uri.c_str()) != 0) {
        Services::Logger().Error("Cannot open " + uri + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void Uri::SetOpener(Opener opener) { CurrentOpener() = std::move(opener); }
