#pragma once

namespace Engine {

// The seconds a windowed frame counts. A stall (a slow disk, a debugger, a
// window being dragged) counts as at most MaxStallSeconds, so that what
// moves does not jump; the time a still window slept waiting for its next
// frame counts in full, so that the game clock keeps time across sleeps.
class FrameTime {
public:
    static constexpr double MaxStallSeconds = 0.25;

    // The main loop slept this long after the last frame.
    void Slept(double seconds) { slept += seconds; }

    // The seconds to count for a frame that began `measured` seconds after
    // the one before; the sleeps told since then are used up.
    double Count(double measured);

private:
    double slept = 0;
};

} // namespace Engine
