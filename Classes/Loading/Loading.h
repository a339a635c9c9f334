#pragma once

#include "widgets/Screen.h"

class LoadingLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/duqu.ccbi", "duqu"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;
    void setAutoClose(bool autoClose) { autoClose_ = autoClose; }

private:
    void LoginAgain(float seconds);

    eng::Ref<eng::ColorLayer> dimming_;
    eng::Ref<eng::Label> tip_;
    bool autoClose_ = true;
    float elapsed_ = 0;
};
using LoadingLoader = eng::LoaderOf<LoadingLayer>;

/// Covers the screen with a tip, and swallows every touch, while a request is out. When the connection breaks, or the
/// reply is 20 seconds late, it removes itself and shows the connection-error box. Making one removes the one that the
/// running scene has under kLoadingTag. Most callers want CData::showLoading.
class Loading : public ScreenHost<LoadingLayer, Loading> {
public:
    static constexpr float kPatienceSeconds = 20;

    bool init() override;
    /// With false it waits for as long as the connection holds.
    void SetAutoClose(bool autoClose) { layer()->setAutoClose(autoClose); }
};
