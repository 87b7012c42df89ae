// What the page tells the game: its back gesture or button (through the
// page's history), a new device pixel ratio, and its being hidden or shown
// again; and what the game tells the page's tests: its scene tree.
#include <SDL.h>
#include <emscripten.h>

#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/ScriptRunner.h"
#include "platform/engine/World.h"
#include "platform/web/WebStoreSync.h"

extern "C" {

// The back key, as a phone's back button reaches the game (Escape).
EMSCRIPTEN_KEEPALIVE void ZemraWebBack() {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = SDLK_AC_BACK;
        event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        SDL_PushEvent(&event);
    }
}

// The device's pixel ratio changed (a zoom, another screen): the frame
// takes the canvas's new size in device pixels, as after a resize.
EMSCRIPTEN_KEEPALIVE void ZemraWebRatioChanged() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    SDL_PushEvent(&event);
}

// A hidden page gets no animation frames: it is minimised and runs the frame
// that reads it at once, so that the game goes to the background (and keeps
// its state) as a minimised desktop window's does.
// While the store waits for IndexedDB it asks again shortly.
EMSCRIPTEN_KEEPALIVE void ZemraWebBackground(int hidden) {
    if (WebStoreSync::Waiting()) {
        EM_ASM({ setTimeout(function() { Module['_ZemraWebBackground']($0); }, 5); }, hidden);
        return;
    }
    if (Engine::Application* app = Engine::Application::Current()) {
        app->SetWindowMinimised(hidden != 0);
        app->Frame();
        // The page's record of what the game was last told.
        EM_ASM({ Module['zemraHidden'] = $0; }, hidden);
    }
}

// The scene tree as a script's `tree` writes it (rects in canvas pixels from
// the canvas's top-left corner), for window.zemra.tree(); valid until the
// next call.
EMSCRIPTEN_KEEPALIVE const char* ZemraWebTree() {
    static std::string tree;
    const Engine::World* world = Engine::World::Current();
    tree = world ? Engine::ScriptRunner::TreeJson(*world) : "[]";
    return tree.c_str();
}
}
