#include "platform/engine/FrameWait.h"

#include <algorithm>

namespace Engine {

double FrameWait::Seconds(const Frame& frame) {
    const double paced = frame.interval - frame.elapsed;
    double wait = paced;
    // A loop without a pace runs its frames back to back, still or not.
    if (!frame.drawn && frame.interval > 0) {
        wait = std::max(paced, std::min(frame.due, LongestSleepSeconds) - frame.elapsed);
    }
    // Too short a wait to be worth a sleep.
    return wait > 0.001 ? wait : 0;
}

} // namespace Engine
