#pragma once

#include "engine/core/Callback.h"

/// A timer that belongs to no scene. It runs for as long as it is held, or until it is released.
class KXPerformSelector : public eng::Object {
public:
    /// Calls the function after `interval` seconds: once, or again and again.
    static eng::Ref<KXPerformSelector> PerformSelector(eng::Callback function, float interval, bool repeat);
    void Release();

private:
    void PSCallFun() { function_(); }

    eng::Callback function_;
};
