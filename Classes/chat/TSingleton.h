#pragma once

#include "engine/core/Service.h"

/// Gives a class a current instance, which, unlike a service, may be absent and may be replaced.
template <class T>
class TSingleton {
public:
    /// Null when there is none.
    static T* current() { return eng::service<Slot>().m_pSingleton; }
    /// Makes a new current instance, and lets go of the one before.
    static T* makeCurrent() { return eng::service<Slot>().m_pSingleton = eng::makeRef<T>(); }
    static void dropCurrent() { eng::service<Slot>().m_pSingleton = nullptr; }

private:
    struct Slot {
        eng::Ref<T> m_pSingleton;
    };
};
