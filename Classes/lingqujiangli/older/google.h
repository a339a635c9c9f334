#pragma once

#include "widgets/Screen.h"

/// The older hub's panel for the host's game services. Only its first button leads anywhere.
class googleLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/google.ccbi", "google"};

    void bind(eng::Binder& layout) override;

private:
    void rand_level();
    void rand_pass() { playClick(); }
    void rand_attain() { playClick(); }
};
using googleLoader = eng::LoaderOf<googleLayer>;
using google = ScreenHost<googleLayer>;
