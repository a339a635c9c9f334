#pragma once

#include "engine/core/Object.h"

/// The one T of the living hub. It is made on first use, which is the hub's own, and the hub keeps it alive.
template <class T>
T* hubService() {
    static eng::Weak<T> instance;
    if (!instance)
        instance = eng::create<T>();
    return instance;
}
