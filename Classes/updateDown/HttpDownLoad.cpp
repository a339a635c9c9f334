/*
 * Moves the update screen's progress bar and then leads on to the login. Twice a second a step
 * asks the updater whether it is done. Until then the bar creeps on by random amounts; after that
 * it shows 100, and the login follows a tenth of a second later.
 */
#include "updateDown/HttpDownLoad.h"

#include "TextLookup.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "loginregister/LayerLogin.h"

namespace {

constexpr float kProgressSeconds = 0.5F;
constexpr float kFarewellSeconds = 0.1F;
constexpr float kAlmostDone = 99;
constexpr float kDone = 100;

/// The bar goes by time rather than by files: up to two and a half percent at a step.
float randomProgress() {
    return static_cast<float>(eng::random().below(500)) / 200;
}

} // namespace

void HttpDownLoadLayer::bind(eng::Binder& layout) {
    layout.member("percent", percent_);
    layout.member("progressbar", bar_);
    layout.member("node_scenery", scenery_);
}

void HttpDownLoadLayer::onLoaded() {
    shiftDown({scenery_}, 0.5F);
    percent_->setText(getConfigOfchinese("ResourceCheck"));
    bar_->setScaleX(0);
    schedule(&HttpDownLoadLayer::advanceProgress, kProgressSeconds);
}

void HttpDownLoadLayer::advanceProgress() {
    if (updater_->isDone()) {
        setShowPercent(kDone);
        // Without this the next step would find the updater done again and schedule the login
        // anew.
        unschedule(&HttpDownLoadLayer::advanceProgress);
        scheduleOnce(&HttpDownLoadLayer::changeLayerLogin, kFarewellSeconds);
    } else {
        // Held at 99 while the updater works: from 98.5 a step of 1.5 gives 99, not 100.
        progress_ = std::min(progress_ + randomProgress(), kAlmostDone);
        setShowPercent(progress_);
    }
}

void HttpDownLoadLayer::setShowPercent(float percent) {
    percent_->setText(formatText("%0.2f %s", percent, "%"));
    bar_->setScaleX(percent / kDone);
}

void HttpDownLoadLayer::changeLayerLogin() {
    // Popping to the root first leaves the login as the sole scene once the root is replaced.
    eng::director().popToRootScene();
    eng::director().replaceScene(eng::Scene::create(LayerLogin::create()));
}
