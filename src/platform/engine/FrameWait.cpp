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

FrameWait::Sleep FrameWait::After(const Frame& frame, double stillInterval) {
    const double paced = Seconds(frame);
    if (!frame.drawn) return {paced, true, 0};
    const double still = Seconds({false, frame.elapsed, stillInterval, frame.due});
    if (still <= paced) return {paced, false, 0};
    return {still, true, paced};
}

} // namespace Engine
