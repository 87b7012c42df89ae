#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

// The loading half of the house-ad back end: each load completes on a
// worker thread after a set delay, succeeds or fails by a set rate, and its
// completion is posted to MainThread, so it runs at the next drain (the
// start of a frame) and never on the worker.
class HouseAdLoader {
public:
    struct Config {
        int delayMs = 0;
        // 0 never fails, 1 always fails; values outside are clamped.
        double failureRate = 0.0;
        std::uint32_t seed = 0;
    };
    // ok, or the error's text.
    using Completion = std::function<void(bool ok, const std::string& error)>;

    static constexpr const char* FailureText = "No fill: no house ad is available right now.";

    explicit HouseAdLoader(Config config);
    // Cancels waiting loads (their completions are dropped) and joins the workers.
    ~HouseAdLoader();
    HouseAdLoader(const HouseAdLoader&) = delete;
    HouseAdLoader& operator=(const HouseAdLoader&) = delete;

    // A load without delay is waited for before Load returns: its completion
    // is posted by then and runs at the next drain, however the worker is
    // scheduled (headless runs play the same frames every time).
    void Load(Completion done);
    // Joins every worker (their completions are posted by then).
    void Wait();
    // Worker threads not joined yet: the running ones and those that ended
    // since the last Load.
    std::size_t WorkerCount() const;

private:
    Config config;
    std::mt19937 random;
    mutable std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::vector<std::thread> workers;
    // Workers whose load is over; the next Load joins them, so a long run
    // of puzzles does not gather finished threads.
    std::vector<std::thread::id> finished;
};
