#include "platform/web/WebLoop.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <utility>

#include "core/services/MainThread.h"
#include "platform/web/WebStoreSync.h"

namespace Engine {

namespace {
std::function<bool(double)> frameStep;
// Milliseconds of the page's clock: when the next frame is due, and when the
// still frame that set it ended.
double dueAt = 0;
double stillSince = 0;
bool waiting = false;
// A longer wait pauses the animation frames themselves (they cost the page
// its compositing at every one), until the timer or an event.
constexpr double PauseAfterSeconds = 0.05;
bool paused = false;
long wakeTimer = 0;

void Resume() {
    if (!paused) return;
    paused = false;
    emscripten_clear_timeout(wakeTimer);
    emscripten_resume_main_loop();
}

void TimerFired(void*) { Resume(); }

// Input and work posted from the page arrive as SDL events.
int EventArrived(void*, SDL_Event*) {
    Resume();
    return 0;
}

void AnimationFrame() {
    if (WebStoreSync::Waiting()) return;
    const double now = emscripten_get_now();
    double idle = 0;
    if (waiting) {
        if (now < dueAt && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) && MainThread::Pending() == 0) return;
        waiting = false;
        idle = (now - stillSince) / 1000.0;
    }
    const bool going = frameStep(idle);
    // The page keeps the times of the last frames run (bench/web.sh).
    EM_ASM({
        var times = Module['zemraFrameTimes'] = Module['zemraFrameTimes'] || [];
        times.push($0);
        if (times.length > 600) times.shift();
    }, emscripten_get_now() - now);
    if (!going) {
        emscripten_cancel_main_loop();
        // The run is over (the main menu's back key): the page goes back
        // past its guard entry, as a phone leaves the game.
        EM_ASM({ if (typeof zemraPage !== 'undefined') zemraPage.ended(); });
    }
}
} // namespace

void WebLoop::Run(std::function<bool(double)> frame) {
    frameStep = std::move(frame);
    SDL_AddEventWatch(EventArrived, nullptr);
    emscripten_set_main_loop(AnimationFrame, 0, 1);
}

void WebLoop::WaitFor(double seconds) {
    waiting = seconds > 0;
    stillSince = emscripten_get_now();
    dueAt = stillSince + seconds * 1000.0;
    if (seconds > PauseAfterSeconds && !paused) {
        paused = true;
        emscripten_pause_main_loop();
        wakeTimer = emscripten_set_timeout(TimerFired, seconds * 1000.0, nullptr);
    }
}

} // namespace Engine
