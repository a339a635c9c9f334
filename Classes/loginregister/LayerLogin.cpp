/*
 * Sets out the title screen and turns its buttons into logins. onLoaded shifts the pieces, drops
 * the logo in and adds the tap sparkles above the light. StartGame then either logs in at once or
 * reveals choice_; LoginIn sends the saved account, while Registration hands over to the host's
 * platform login.
 */
#include "loginregister/LayerLogin.h"

#include "CData.h"
#include "PlayerMgr.h"
#include "SavedAccount.h"
#include "engine/scene/Director.h"
#include "iosAndandroid.h"
#include "widgets/TapSparkles.h"

namespace {

constexpr int kLightZ = 2;
constexpr int kSparklesZ = 9;
constexpr float kLogoX = 317.9F;

} // namespace

bool LayerLogin::init() {
    PlayerMgr::GetInstance()->setBGM(PlayerMgr::BGM_MENU);
    return ScreenHost::init();
}

void LayerLoginLayer::bind(eng::Binder& layout) {
    layout.member("light", light_);
    layout.member("node_fb", choice_);
    layout.member("button_light", startGlow_);
    layout.member("button_node", start_);
    layout.member("node_label_fb", footer_);
    layout.member("node_monster", monsters_);
    layout.member("sprite_ball", ball_);
    layout.button("start", this, &LayerLoginLayer::StartGame);
    layout.button("zhanghao_dengru", this, &LayerLoginLayer::LoginIn);
    layout.button("zhanghao_zhuce", this, &LayerLoginLayer::Registration);
    layout.button("tip", this, &LayerLoginLayer::CheckRemind);
}

void LayerLoginLayer::onLoaded() {
    shiftDown({footer_, choice_, startGlow_, start_});
    shiftDown({ball_, monsters_}, 0.5F);
    light_->setZ(kLightZ);
    dropLogo();
    addChild(TapSparkles::create(), kSparklesZ);
}

// Starts at the top edge of the window, waits 0.2 s, falls past its place to 774 and springs back
// up to 790, 0.6 s in all.
void LayerLoginLayer::dropLogo() {
    addAt(eng::Sprite::create("ccbResources/logo/logo.png"), {kLogoX, eng::director().windowSize().height})
        ->runSequence({act::delay(0.2F), act::moveTo(0.26F, {kLogoX, 774}), act::moveTo(0.14F, {kLogoX, 790})});
}

void LayerLoginLayer::StartGame() {
    // Returns before playClick, because LoginIn plays the click itself and it would otherwise
    // sound twice.
    if (!iosAndandroid::GetInstance()->isWXAppInstalled()) {
        LoginIn();
        return;
    }
    playClick();
    choice_->setVisible(true);
}

void LayerLoginLayer::LoginIn() {
    playClick();
    const SavedAccount account = SavedAccount::load();
    gameData().SendLoginIn(LoginType::Device, account.userName, account.password);
}

void LayerLoginLayer::Registration() {
    playClick();
    iosAndandroid::GetInstance()->CallbackSDK(HostCall::PlatformLogin);
}
