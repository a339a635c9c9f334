/*
 * Turns touches into a shot or a look at a pet's panels. A touch that lands on a pet opens its
 * tip, and any other one becomes the aiming drag, whose id is kept so that other fingers cannot
 * steer it. The length of the pull decides about charge, arrow and shot; its direction alone sets
 * the angle of the launch. All ways out of a drag share one clean-up.
 */
#include "battle/team/Slingshot.h"

#include "battle/Effects.h"
#include "battle/Lessons.h"
#include "battle/Turns.h"
#include "battle/Waves.h"
#include "battle/hud/Hud.h"
#include "battle/hud/PetBar.h"
#include "battle/hud/PetPanels.h"
#include "battle/monsters/AttackWarnings.h"
#include "battle/monsters/Monsters.h"
#include "battle/team/ActiveSkills.h"
#include "battle/team/Ball.h"
#include "battle/team/BallLook.h"
#include "battle/team/SuperShot.h"

namespace battle {
namespace {

/// A longer drag charges the ball.
constexpr float kLongestWobble = 16;

/// Points where the ball will fly.
eng::Vec2 pullOf(const eng::Touch& touch) {
    // From (320, 300) to (320, 200) the pull is (0, 100), opposite to the finger's way.
    return touch.start - touch.location;
}

} // namespace

void Slingshot::createArrow() {
    arrow_ = fire_.addChild(eng::Sprite::create("arrow.png"), z::kBelowBall, tag::kArrow);
    arrow_->setAnchor({0, 0.5F});
    arrow_->setVisible(false);
}

void Slingshot::clear() {
    // Comes first, for ending the drag still uses the arrow.
    touchCancelled();
    discard(arrow_);
}

bool Slingshot::isReady() const {
    return fire_.getCanShoot() && !fire_.monsters().empty() && !fire_.waves().isOver() && !fire_.skills().isBusy();
}

bool Slingshot::touchBegan(const eng::Touch& touch) {
    if (!isReady())
        return false;
    fire_.panels().cancelSkill();
    if (const auto pet = fire_.petBar().petAt(fire_.toLocal(touch.location))) {
        fire_.panels().showTip(*pet);
    } else {
        halt(fire_.ball().body());
        drag_ = touch.id;
    }
    return true;
}

void Slingshot::touchMoved(const eng::Touch& touch) {
    // An empty drag_ equals no id, so a touch that began on a pet is ignored here.
    if (drag_ != touch.id)
        return;
    placeCue(pullOf(touch));
    // Up to 16 nothing charges; beyond that the ball shakes, but the arrow and the shot need 60. A
    // pull of 40 thus charges, and letting go there does not shoot.
    if (pullOf(touch).length() <= kLongestWobble) {
        fire_.ballLook().removeEnergy();
    } else if (!fire_.ballLook().isCharging()) {
        fire_.lessons().removeFingerDemo();
        fire_.hud().setRoundFinish();
        fire_.ballLook().createEnergy();
    }
}

void Slingshot::placeCue(eng::Vec2 pull) {
    arrow_->setVisible(pull.length() >= kShortestShot);
    arrow_->setPosition(toPoints(fire_.ball().body().GetPosition()));
    // The node's rotation runs the other way round from the angle, hence the minus.
    arrow_->setRotation(-eng::degrees(pull.angle()));
    // The arrow grows with the pull: 0.7 at 60, 1 at 150 and 1.5 at 300.
    arrow_->setScaleX(pull.length() / 300 + 0.5F);
}

void Slingshot::touchEnded(const eng::Touch& touch) {
    // Worked out before endDrag, which forgets the touch's id. The right to shoot is asked again,
    // as it may have gone during the drag.
    const bool shoots = drag_ == touch.id && pullOf(touch).length() >= kShortestShot && fire_.getCanShoot();
    endDrag();
    fire_.panels().petBtn_click();
    if (shoots)
        launch(pullOf(touch).angle());
}

void Slingshot::touchCancelled() {
    endDrag();
    fire_.panels().hidePetTip();
    fire_.panels().cancelSkill();
}

void Slingshot::endDrag() {
    fire_.ballLook().removeEnergy();
    arrow_->setVisible(false);
    drag_.reset();
}

void Slingshot::launch(float radians) {
    fire_.setCanShoot(false);
    fire_.turns().onLaunch();
    fire_.ball().launch(radians);
    fire_.superShot().spend();
    // Emptying the gauge does not reset the ratio, so a super shot is still recognised here. The
    // ball has been launched by now, and with it the streak flag that the trail needs.
    if (fire_.ball().speedRatio() != 1)
        fire_.ballLook().startTrail();
    fire_.warnings().hideAttackWarning();
    fire_.hud().showChart(false);
    fire_.monsters().hideAllMonsterHpProgress();
}

} // namespace battle
