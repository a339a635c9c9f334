/*
 * Declares the title screen's layer, with its widgets and button handlers, and the host that puts
 * it on screen.
 */
#pragma once

#include "widgets/Screen.h"

/// The title screen. It only starts a login; CData sees it through.
class LayerLoginLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/zhanghao_02.ccbi", "zhanghao_02"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void StartGame();
    void LoginIn();
    void Registration();
    void CheckRemind() {}
    void dropLogo();

    eng::Ref<eng::Sprite> light_, ball_, footer_;
    eng::Ref<eng::Node> choice_, startGlow_, start_, monsters_;
};
using LayerLoginLoader = eng::LoaderOf<LayerLoginLayer>;

// A class rather than an alias of ScreenHost, because init has the menu music to set first.
class LayerLogin : public ScreenHost<LayerLoginLayer, LayerLogin> {
public:
    bool init() override;
};
