#pragma once

#include "widgets/Screen.h"

class Fire;

class battleResultLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/jiesuan_01.ccbi", "jiesuan_01"};
};
