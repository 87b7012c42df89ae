/*
 * Numbers GUIDs from a counter raised before use, so the first ends in 000000000001.
 */
#include "core/services/FixedClock.h"

#include <cstdio>

std::string FixedClock::NewGuid() {
    char buf[40];
    std::snprintf(buf, sizeof buf, "00000000-0000-4000-8000-%012x", ++counter);
    return buf;
}
