#include "Loading/Loading.h"

#include "CData.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "net/SocketManager.h"

namespace {

constexpr float kWatchSeconds = 1;

} // namespace

bool Loading::init() {
    if (eng::Scene* scene = eng::director().runningScene())
        scene->removeChildByTag(kLoadingTag);
    return ScreenHost::init();
}

void LoadingLayer::bind(eng::Binder& layout) {
    layout.member("colorLayer", dimming_);
    layout.member("label_tip", tip_);
}

void LoadingLayer::onLoaded() {
    takeTouches(priority::kOverlay);
    shiftDown({this, dimming_}, 0.5F);
    const auto tips = gameData().getTipsVec();
    if (!tips.empty())
        tip_->setText(getLanguageDec(tips[eng::random().below(static_cast<int>(tips.size()))].descript));
    schedule(&LoadingLayer::LoginAgain, kWatchSeconds);
}

void LoadingLayer::LoginAgain(float seconds) {
    elapsed_ += seconds;
    const bool broken = SocketManager::getInstance()->GetServerState() == ServerState::Broken;
    const bool late = autoClose_ && elapsed_ > Loading::kPatienceSeconds + eng::kTimeTolerance;
    if (!broken && !late)
        return;
    // The error box only knows the running scene's own overlay; any other would block the screen for good.
    parent()->removeFromParent();
    gameData().ShowSocketErrorMessage();
}
