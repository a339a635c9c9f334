#pragma once

#include "widgets/ScreenFrame.h"

/// The switches of the music and the sound effects. Of each pair of buttons the disabled one marks the state.
class settingLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/shezhi.ccbi", "shezhi"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void yinyue_on();
    void yinyue_off();
    void yinxiao_on();
    void yinxiao_off();
    void fanhui();
    void showSwitches();

    ScreenFrame frame_;
    eng::Ref<eng::Node> content_;
    eng::Ref<eng::Button> musicOn_, musicOff_, effectsOn_, effectsOff_;
};
using settingLoader = eng::LoaderOf<settingLayer>;
using setting = ScreenHost<settingLayer>;
