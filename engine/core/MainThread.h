#pragma once

#include <functional>

namespace eng {

/// Runs the function on the main thread at the start of the next tick. Any thread may call this.
void runOnMainThread(std::function<void()> function);

namespace detail {
void runMainThreadQueue();
void clearMainThreadQueue();
} // namespace detail

} // namespace eng
