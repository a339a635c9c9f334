/*
 * Draws what lies behind the hub's screens: the home scenery with its moving parts, or a plain
 * picture mirrored to fill the window. setGameBG swaps the pictures and then lets showPlayerAni
 * add or remove the animation to match.
 */
#include "engine/effects/Particles.h"
#include "engine/scene/Director.h"
#include "guide/GuideMgr.h"
#include "rules/Milestones.h"
#include "widgets/Screen.h"
#include "zhujiemian/HubNavigation.h"

namespace {

constexpr int kBackgroundZ = -1;
constexpr int kPictureTag = 111;
constexpr int kMirrorTag = 112;

/// What moves in the home page's scenery.
class PlayerBgAni_Layer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/zhuyeEffect.ccbi", "zhuye02"};

    void bind(eng::Binder& layout) override { layout.member("node_ui", scenery_); }
    void onLoaded() override { shiftDown({scenery_}, 0.5F); }

private:
    eng::Ref<eng::Node> scenery_;
};
using PlayerBgAni = ScreenHost<PlayerBgAni_Layer>;

eng::Sprite* backdrop(const char* picture, eng::Vec2 anchor, eng::Vec2 position) {
    auto* sprite = eng::Sprite::create(picture);
    sprite->setAnchor(anchor);
    sprite->setPosition(position);
    return sprite;
}

} // namespace

void HubNavigation::setGameBG(bool home) {
    // Both tags are cleared whichever background comes next, since the plain one leaves two
    // pictures and the home page only one.
    removeChildByTag(kPictureTag);
    removeChildByTag(kMirrorTag);
    if (home) {
        addChild(backdrop("ccbResources/out_ui/zhuye.png", {0, 0}, {0, -screenOffset() / 2}), kBackgroundZ,
                 kPictureTag);
    } else {
        // The picture is the left half.
        constexpr const char* kPlain = "ccbResources/out_ui/beijing.png";
        const eng::Size window = eng::director().windowSize();
        const float top = window.height - screenOffset();
        addChild(backdrop(kPlain, {0, 1}, {0, top}), kBackgroundZ, kPictureTag);
        // Anchored by its left edge at the window's right edge, the picture would lie outside; the
        // half turn about that edge folds it back over the right half.
        addChild(backdrop(kPlain, {0, 1}, {window.width, top}), kBackgroundZ, kMirrorTag)->setRotationY(180);
    }
    showPlayerAni(home);
}

void HubNavigation::showPlayerAni(bool show) {
    // The old animation goes first, so repeated calls for the home page do not stack several.
    removeChild(playerAnimation_);
    if (!show || !stepDone(milestone::kDemoBattleWon))
        return;
    if (PlayerBgAni* animation = addChild(PlayerBgAni::create(), kBackgroundZ)) {
        animation->addAt(eng::Particles::createOneShot("particle/zhuye.plist"), {320, 200});
        playerAnimation_ = animation;
    }
}
