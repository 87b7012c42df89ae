#pragma once

#include <functional>

namespace Engine {

// The frame loop of the browser build: the page's animation frames drive
// it (emscripten_set_main_loop). A still frame tells how long the scene
// needs no frame (WaitFor); until then the loop skips the animation frames
// that bring no input and no posted work, so that a still page does not walk
// the scene, and the next frame is told the time it skipped, which counts
// in full as a desktop window's sleep does. A wait longer than a few frames
// pauses the animation frames until its end or the next event.
class WebLoop {
public:
    // Runs frame(idleSeconds) at every animation frame that is due, until it
    // returns false; never returns to the caller (its stack stays valid).
    static void Run(std::function<bool(double idleSeconds)> frame);
    // The frame just run is still: none is needed for this long.
    static void WaitFor(double seconds);
};

} // namespace Engine
