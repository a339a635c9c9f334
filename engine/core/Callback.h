#pragma once

#include "engine/core/Object.h"

#include <functional>

namespace eng {

using Callback = std::function<void()>;

/// Calls a member function (or a lambda) with the arguments if it takes them, and without if it takes none.
template <class Target, class Function, class... Args>
void callWithOrWithout(Target* target, Function& f, Args&&... args) {
    if constexpr (!std::is_member_function_pointer_v<std::remove_cv_t<Function>>) {
        if constexpr (std::is_invocable_v<Function&, Args...>)
            f(std::forward<Args>(args)...);
        else
            f();
    } else if constexpr (std::is_invocable_v<Function&, Target*, Args...>) {
        (target->*f)(std::forward<Args>(args)...);
    } else {
        (target->*f)();
    }
}

/// A callable that runs a member function of the target, or a lambda on its behalf, and holds the target meanwhile.
/// Once the target has gone it does nothing. The function may ignore all of the arguments by taking none.
template <class Target, class Function>
auto weakCall(Target* target, Function function) {
    return [weak = Weak<Target>(target), function](auto&&... args) {
        if (const Ref<Target> held = weak.lock())
            callWithOrWithout(held.get(), function, std::forward<decltype(args)>(args)...);
    };
}

} // namespace eng
