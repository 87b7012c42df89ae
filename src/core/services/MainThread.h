#pragma once

#include <cstddef>
#include <functional>

// Work handed from other threads to the main thread: Post may be called from
// any thread, Drain runs everything posted so far, in order, on the thread
// that calls it (the engine calls it once at the start of every frame).
class MainThread {
public:
    static void Post(std::function<void()> work);
    // Runs the work posted before this call; work posted while it runs waits
    // for the next Drain. Returns how many ran.
    static std::size_t Drain();
    static std::size_t Pending();
    // Drops everything posted (tests, shutdown).
    static void Clear();
    // Called by every Post, on the posting thread, after the work is queued:
    // wakes a main thread that sleeps until the next event. Empty: none.
    static void SetWakeUp(std::function<void()> wakeUp);
};
