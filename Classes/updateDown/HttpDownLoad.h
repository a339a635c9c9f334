#pragma once

#include "updateDown/ResourceUpdater.h"
#include "widgets/Screen.h"

/// The first screen of every run: shows a progress bar while the updater works, and then makes way for the login.
class HttpDownLoadLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/download.ccbi", "download"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

    [[nodiscard]] const ResourceUpdater& updater() const { return *updater_; }

private:
    void onEnter() override { updater_->start(); }
    void advanceProgress();
    void setShowPercent(float percent);
    void changeLayerLogin();

    eng::Ref<ResourceUpdater> updater_ = eng::makeRef<ResourceUpdater>();
    eng::Ref<eng::Label> percent_;
    eng::Ref<eng::Sprite> bar_;
    eng::Ref<eng::Node> scenery_;
    float progress_ = 0;
};
using HttpDownLoadLoader = eng::LoaderOf<HttpDownLoadLayer>;
using HttpDownLoad = ScreenHost<HttpDownLoadLayer>;
