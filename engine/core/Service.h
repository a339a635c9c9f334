#pragma once

#include "engine/core/Object.h"

namespace eng {

namespace detail {
void atShutdown(void (*destroy)());
/// Destroys every service, the latest first.
void destroyServices();
} // namespace detail

/// The one T of this run: made on first use (and initialised, if it is an Object), destroyed with the Engine. Its
/// init() may ask for it again; its constructor may not. Main thread only.
template <class T>
T& service() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        if constexpr (std::derived_from<T, Object>) {
            instance->retain();
            static_cast<Object*>(instance)->init();
        }
        detail::atShutdown([] {
            if constexpr (std::derived_from<T, Object>)
                instance->release();
            else
                delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

} // namespace eng
