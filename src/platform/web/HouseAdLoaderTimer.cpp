// HouseAdLoader in the browser build, which runs no threads: each load's
// delay is a page timer instead of a worker, and its completion is posted to
// MainThread when the timer fires, so it still runs at the next frame's
// drain. The outcomes are drawn at Load, in order, as on the desktop.
#include <emscripten/eventloop.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/services/HouseAdLoader.h"
#include "core/services/MainThread.h"

namespace {

struct PendingLoad {
    const HouseAdLoader* loader = nullptr;
    long timer = 0;
    bool fails = false;
    HouseAdLoader::Completion done;
};

// The loads whose timer has not fired, by the timer's id.
std::map<long, std::unique_ptr<PendingLoad>>& Pending() {
    static std::map<long, std::unique_ptr<PendingLoad>> pending;
    return pending;
}

void PostCompletion(PendingLoad& load) {
    MainThread::Post([fails = load.fails, done = std::move(load.done)]() {
        if (done) done(!fails, fails ? HouseAdLoader::FailureText : "");
    });
}

void TimerFired(void* data) {
    const long timer = reinterpret_cast<PendingLoad*>(data)->timer;
    auto found = Pending().find(timer);
    if (found == Pending().end()) return;
    std::unique_ptr<PendingLoad> load = std::move(found->second);
    Pending().erase(found);
    PostCompletion(*load);
}

// The loads of one loader, taken out of the pending ones with their timers
// cleared.
std::vector<std::unique_ptr<PendingLoad>> TakeLoads(const HouseAdLoader* loader) {
    std::vector<std::unique_ptr<PendingLoad>> taken;
    for (auto it = Pending().begin(); it != Pending().end();) {
        if (it->second->loader == loader) {
            emscripten_clear_timeout(it->first);
            taken.push_back(std::move(it->second));
            it = Pending().erase(it);
        } else {
            ++it;
        }
    }
    return taken;
}

} // namespace

HouseAdLoader::HouseAdLoader(Config config) : config(config), random(config.seed) {
    this->config.failureRate = std::clamp(config.failureRate, 0.0, 1.0);
    this->config.delayMs = std::max(0, config.delayMs);
}

// Waiting loads are dropped with their timers.
HouseAdLoader::~HouseAdLoader() { TakeLoads(this); }

void HouseAdLoader::Load(Completion done) {
    auto load = std::make_unique<PendingLoad>();
    load->loader = this;
    load->fails = std::uniform_real_distribution<double>(0.0, 1.0)(random) < config.failureRate;
    load->done = std::move(done);
    if (config.delayMs == 0) {
        PostCompletion(*load);
        return;
    }
    PendingLoad& pending = *load;
    pending.timer = emscripten_set_timeout(TimerFired, config.delayMs, &pending);
    Pending()[pending.timer] = std::move(load);
}

// A page cannot block: the waiting loads complete now.
void HouseAdLoader::Wait() {
    for (std::unique_ptr<PendingLoad>& load : TakeLoads(this)) PostCompletion(*load);
}

std::size_t HouseAdLoader::WorkerCount() const {
    return static_cast<std::size_t>(std::count_if(Pending().begin(), Pending().end(),
                                                  [this](const auto& entry) { return entry.second->loader == this; }));
}
