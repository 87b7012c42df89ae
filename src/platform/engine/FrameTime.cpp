/*
 * Caps a frame's measured time, widening the cap by sleeps reported beforehand.
 */
#include "platform/engine/FrameTime.h"

#include <algorithm>

namespace Engine {

double FrameTime::Count(double measured) {
    const double longest = MaxStallSeconds + slept;
    slept = 0;
    return std::clamp(measured, 0.0, longest);
}

} // namespace Engine
