#pragma once

#include "widgets/Screen.h"

class upLevelLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/levelup.ccbi", "Effect_Layer"};
};
using upLevelLoader = eng::LoaderOf<upLevelLayer>;

/// Celebrates a new player level round the point where it is placed. It plays once, and goes with its parent.
using upLevel = ScreenHost<upLevelLayer>;
