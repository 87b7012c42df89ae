/*
 * Converts fractional seconds to ticks, rounding halves away from zero.
 */
#include "core/util/Duration.h"

#include <cmath>

Duration Duration::FromSecondsF(double seconds) {
    return Duration(static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(TicksPerSecond))));
}
