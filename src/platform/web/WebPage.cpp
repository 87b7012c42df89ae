// What the page tells the game: its back gesture or button (through the
// page's history), a new device pixel ratio, a canvas that lost its picture,
// and its being hidden or shown again; and what the page's tests read: the
// world's objects and the mixer's state.
#include <SDL.h>
#include <SDL_mixer.h>
#include <emscripten.h>

#include <string>

#include "platform/audio/Audio.h"
#include "platform/engine/Application.h"
#include "platform/engine/ScriptRunner.h"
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

// The canvas lost its picture (SDL sets its size again at every resize of
// the page, which clears it even at the same size): the next frame is drawn
// and shown whole, as for a desktop window's exposure.
EMSCRIPTEN_KEEPALIVE void ZemraWebExposed() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&event);
}

// The world's objects as a script's tree line records them
// (ScriptRunner::TreeJson), valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* ZemraWebTree() {
    static std::string tree;
    Engine::Application* app = Engine::Application::Current();
    tree = app ? Engine::ScriptRunner::TreeJson(app->GetWorld()) : "[]";
    return tree.c_str();
}

// The mixer as JSON: whether it is open, the game's sound and music volumes
// (0 to 1), and whether music plays and is paused.
EMSCRIPTEN_KEEPALIVE const char* ZemraWebMixer() {
    static std::string state;
    const bool open = Audio::IsOpen();
    state = std::string("{\"open\":") + (open ? "true" : "false") +
            ",\"sound\":" + std::to_string(Audio::SoundVolume()) + ",\"music\":" + std::to_string(Audio::MusicVolume()) +
            ",\"musicPlaying\":" + (open && Mix_PlayingMusic() ? "true" : "false") +
            ",\"musicPaused\":" + (open && Mix_PausedMusic() ? "true" : "false") + "}";
    return state.c_str();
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
}
