/*
 * A mutex-guarded queue carries closures between threads: Post appends, and Drain takes the whole
 * batch and runs it on its caller's thread.
 */
#include "core/services/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace {

std::mutex queueMutex;
std::vector<std::function<void()>> queue;
std::function<void()> wake;

}  // namespace

void MainThread::Post(std::function<void()> work) {
    if (!work) return;
    std::function<void()> wakeUp;
    {
        std::lock_guard lock(queueMutex);
        queue.push_back(std::move(work));
        wakeUp = wake;
    }
    // Runs a copy after the lock is released, so a wake-up that calls Post or Pending does not
    // block on the mutex.
    if (wakeUp) wakeUp();
}

void MainThread::SetWakeUp(std::function<void()> wakeUp) {
    std::lock_guard lock(queueMutex);
    wake = std::move(wakeUp);
}

std::size_t MainThread::Drain() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(queueMutex);
        // Emptying the queue under the lock lets work post more while it runs.
        due.swap(queue);
    }
    for (auto& work : due) work();
    return due.size();
}

std::size_t MainThread::Pending() {
    std::lock_guard lock(queueMutex);
    return queue.size();
}

void MainThread::Clear() {
    std::lock_guard lock(queueMutex);
    queue.clear();
}
