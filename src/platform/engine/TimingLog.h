#pragma once

namespace Engine {

// Moments of a run for the start-up and quit benchmarks (bench/): with
// ZEMRA_TIMING_LOG naming a file, each Mark appends a line "EVENT NS", NS
// the monotonic clock's nanoseconds (the clock of time.monotonic_ns in
// Python, shared by every process). Without the variable nothing is written.
// The events: "first-frame" once the first frame is drawn (and, in a window,
// presented), "last-frame" once the main loop has run its last frame.
class TimingLog {
public:
    static void Mark(const char* event);
};

} // namespace Engine
