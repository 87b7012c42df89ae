#pragma once

#include "core/util/Duration.h"

namespace Engine {

// Frame timing of the current world, class-wide. Set by World::Step.
class Time {
public:
    // Length of the current frame.
    static double DeltaSeconds() { return delta; }
    static Duration Delta();
    // Stepped time since the world started (sum of all frame lengths).
    static double Seconds() { return now; }
    static double FixedDeltaSeconds();
    static long FrameCount() { return frames; }

    static void Reset();

private:
    friend class World;
    static void BeginFrame(double seconds);

    static double delta;
    static double now;
    static long frames;
};

} // namespace Engine
