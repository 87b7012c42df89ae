/*
 * Imitates ad loads with one thread per load, which waits out the delay and then posts the outcome
 * to MainThread. The mutex guards workers, finished and stopping, while Load draws from random
 * outside it, so calls to Load must not overlap.
 */
#include "core/services/HouseAdLoader.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <utility>

#include "core/services/MainThread.h"

HouseAdLoader::HouseAdLoader(Config config) : config(config), random(config.seed) {
    this->config.failureRate = std::clamp(config.failureRate, 0.0, 1.0);
    this->config.delayMs = std::max(0, config.delayMs);
}

HouseAdLoader::~HouseAdLoader() {
    {
        // Set under the mutex, so a worker about to wait cannot miss the wake-up.
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    Wait();
}

void HouseAdLoader::Load(Completion done) {
    // The outcome is drawn here, so a seed fixes the order of outcomes
    // however the workers are scheduled.
    const bool fails = std::uniform_real_distribution<double>(0.0, 1.0)(random) < config.failureRate;
    const auto delay = std::chrono::milliseconds(config.delayMs);
    std::vector<std::thread> ended;
    {
        std::lock_guard lock(mutex);
        const auto over = std::partition(workers.begin(), workers.end(), [this](const std::thread& worker) {
            return std::find(finished.begin(), finished.end(), worker.get_id()) == finished.end();
        });
        std::move(over, workers.end(), std::back_inserter(ended));
        workers.erase(over, workers.end());
        // A thread id may be reused after its join; a stale one here would make a new worker look
        // ended.
        finished.clear();
        workers.emplace_back([this, fails, delay, done = std::move(done)]() {
            {
                std::unique_lock wait(mutex);
                // False means the delay ran out without a stop; only then is the completion
                // posted.
                if (!wake.wait_for(wait, delay, [this] { return stopping; })) {
                    // Released so that MainThread's queue lock is never taken while this one is
                    // held.
                    wait.unlock();
                    MainThread::Post([fails, done]() {
                        if (done) done(!fails, fails ? FailureText : "");
                    });
                    wait.lock();
                }
                finished.push_back(std::this_thread::get_id());
            }
        });
    }
    // Each of these has recorded its end and returns at once.
    for (std::thread& worker : ended) worker.join();
    if (config.delayMs == 0) Wait();
}

void HouseAdLoader::Wait() {
    std::vector<std::thread> joining;
    {
        std::lock_guard lock(mutex);
        // Taken out so the joins run without the mutex, which each worker still needs to record
        // its end.
        joining.swap(workers);
        finished.clear();
    }
    for (std::thread& worker : joining) {
        if (worker.joinable()) worker.join();
    }
}

std::size_t HouseAdLoader::WorkerCount() const {
    std::lock_guard lock(mutex);
    return workers.size();
}
