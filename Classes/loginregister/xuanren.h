#pragma once

#include "widgets/Screen.h"

class JsonView;
namespace eng {
class TextInput;
}

/// Character creation: the player picks one of three professions and a name.
class xuanrenLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/chuangjian.ccbi", "chuangjian"};
};
using xuanrenLoader = eng::LoaderOf<xuanrenLayer>;
using xuanren = ScreenHost<xuanrenLayer>;
