#include "platform/web/WebLoop.h"

#include <SDL.h>
#include <emscripten.h>

#include <utility>

#include "core/services/MainThread.h"

namespace Engine {

namespace {
std::function<bool(double)> frameStep;
// Milliseconds of the page's clock: when the next frame is due, and when the
// still frame that set it ended.
double dueAt = 0;
double stillSince = 0;
bool waiting = false;

void AnimationFrame() {
    const double now = emscripten_get_now();
    double idle = 0;
    if (waiting) {
        if (now < dueAt && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) && MainThread::Pending() == 0) return;
        waiting = false;
        idle = (now - stillSince) / 1000.0;
    }
    if (!frameStep(idle)) {
        emscripten_cancel_main_loop();
        // The run is over (the main menu's back key): the page goes back
        // past its guard entry, as a phone leaves the game.
        EM_ASM({ if (typeof zemraPage !== 'undefined') zemraPage.ended(); });
    }
}
} // namespace

void WebLoop::Run(std::function<bool(double)> frame) {
    frameStep = std::move(frame);
    emscripten_set_main_loop(AnimationFrame, 0, 1);
}

void WebLoop::WaitFor(double seconds) {
    waiting = seconds > 0;
    stillSince = emscripten_get_now();
    dueAt = stillSince + seconds * 1000.0;
}

} // namespace Engine
