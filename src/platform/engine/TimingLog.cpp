/*
 * Appends one timestamped line per call, closing the file each time so the line is written out
 * before the run goes on.
 */
#include "platform/engine/TimingLog.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace Engine {

void TimingLog::Mark(const char* event) {
    // Read once, on the first call.
    static const char* const path = std::getenv("ZEMRA_TIMING_LOG");
    if (!path || !*path) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (std::FILE* file = std::fopen(path, "a")) {
        std::fprintf(file, "%s %lld\n", event, static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fclose(file);
    }
}

} // namespace Engine
