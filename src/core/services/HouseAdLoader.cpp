#include "core/services/HouseAdLoader.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "core/services/MainThread.h"

HouseAdLoader::HouseAdLoader(Config config) : config(config), random(config.seed) {
    this->config.failureRate = std::clamp(config.failureRate, 0.0, 1.0);
    this->config.delayMs = std::max(0, config.delayMs);
}

HouseAdLoader::~HouseAdLoader() {
    {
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
    std::lock_guard lock(mutex);
    workers.emplace_back([this, fails, delay, done = std::move(done)]() {
        {
            std::unique_lock wait(mutex);
            if (wake.wait_for(wait, delay, [this] { return stopping; })) return;
        }
        MainThread::Post([fails, done]() {
            if (done) done(!fails, fails ? FailureText : "");
        });
    });
}

void HouseAdLoader::Wait() {
    std::vector<std::thread> joining;
    {
        std::lock_guard lock(mutex);
        joining.swap(workers);
    }
    for (std::thread& worker : joining) {
        if (worker.joinable()) worker.join();
    }
}
