#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace pack {

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> reason, Args&&... args) {
    throw std::runtime_error(fmt::format(reason, std::forward<Args>(args)...));
}

template <class... Args>
void require(bool condition, fmt::format_string<Args...> reason, Args&&... args) {
    if (!condition)
        fail(reason, std::forward<Args>(args)...);
}

/// Runs `work`, putting "place: " before the reason of anything that it throws.
template <class Work>
auto within(std::string_view place, const Work& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        fail("{}: {}", place, error.what());
    }
}

} // namespace pack
