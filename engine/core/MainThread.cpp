/*
 * Queues functions under a mutex and runs them in the order in which they were added.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace eng {
namespace {

std::mutex queueMutex;
std::vector<std::function<void()>> queue;

std::vector<std::function<void()>> takeQueue() {
    const std::lock_guard lock(queueMutex);
    return std::exchange(queue, {});
}

} // namespace

void runOnMainThread(std::function<void()> function) {
    const std::lock_guard lock(queueMutex);
    queue.push_back(std::move(function));
}

void detail::runMainThreadQueue() {
    // The queue is taken whole first, so functions run without the lock and may queue more, which
    // wait for the next run.
    for (const auto& function : takeQueue())
        function();
}

void detail::clearMainThreadQueue() {
    takeQueue();
}

} // namespace eng
