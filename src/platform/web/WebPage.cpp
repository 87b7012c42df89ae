// What the page tells the game: its back gesture or button (through the
// page's history) and its being hidden or shown again.
#include <SDL.h>
#include <emscripten.h>

#include "platform/engine/Application.h"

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

// A hidden page gets no animation frames: it is minimised and runs the frame
// that reads it at once, so that the game goes to the background (and keeps
// its state) as a minimised desktop window's does.
EMSCRIPTEN_KEEPALIVE void ZemraWebBackground(int hidden) {
    if (Engine::Application* app = Engine::Application::Current()) {
        app->SetWindowMinimised(hidden != 0);
        app->Frame();
    }
}
}
