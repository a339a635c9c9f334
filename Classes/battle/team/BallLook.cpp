/*
 * Draws the pet on the ball and the effects around it. The ghost and the halos are children of the
 * ball's node, so each new ball needs them again, while the aura hangs on the battle layer and is
 * made once. A charge lasts as long as its glow node is held, and the trail runs on a timer until
 * the streak flag falls. A ball has to be dressed before it changes pets or charges.
 */
#include "battle/team/BallLook.h"

#include "battle/Effects.h"
#include "battle/team/Ball.h"
#include "battle/team/Roster.h"

#include "CData.h"
#include "engine/core/Random.h"
#include "engine/layout/Timelines.h"

namespace battle {
namespace {

using Factor = eng::Blend::Factor;

// Tags the shaking, so that ending a charge can stop it without touching the node's other actions.
constexpr int kShakeAction = 1;
constexpr float kShakeReach = 5;
constexpr float kPictureScale = 0.8F;
constexpr float kAuraScale = 1.2F;
/// The aura is the bare figure at the height of a card, for a card's frame would hide what the player aims at.
constexpr float kFigureToCard = 160.F / 400;

eng::Sprite* addHalo(eng::Node& ball, const char* picture, int z) {
    auto* halo = ball.addChild(eng::Sprite::create(picture), z);
    halo->setAnchor({0.5F, 0.6F});
    halo->setBlend({Factor::SourceAlpha, Factor::DestinationAlpha});
    halo->setVisible(false);
    return halo;
}

eng::Sprite* addAuraPart(eng::Node& layer, eng::Sprite* part, float anchorY, float scale) {
    part->setAnchor({0.5F, anchorY});
    part->setScale(scale);
    part->setVisible(false);
    return layer.addChild(part, z::kBelowBall);
}

// Takes 0.6 seconds and ends hidden, as the halos began, so the same halo can flare again at the
// next change.
eng::Action flare(float wide, float narrow, float last) {
    return act::sequence({act::show(), act::scaleTo(0.12F, wide), act::scaleTo(0.18F, narrow),
                          act::scaleTo(0.18F, wide), act::scaleTo(0.12F, last), act::hide()});
}

} // namespace

std::string BallLook::ballPicture(int pet) const {
    const heroItemData* record = fire_.team().pet(pet);
    // The number is padded to four digits: template 48 asks for "i_0048". An index outside the
    // team gives an empty name.
    return record ? CData::getBallName(fmt::sprintf("i_%04d", record->tempid)) : std::string();
}

void BallLook::setPlayerIcon(Monster_Layer& ball) const {
    ball.showPicture(ballPicture(fire_.team().current()));
}

void BallLook::dress() {
    Monster_Layer& ball = *fire_.ball().node();
    ghost_ = ball.addChild(eng::Sprite::create(), 1);
    ghost_->setScale(kPictureScale);
    innerHalo_ = addHalo(ball, "halo_01.png", 2);
    outerHalo_ = addHalo(ball, "halo_02.png", 3);
    // On later waves only the parts inside the new ball are renewed.
    if (aura_)
        return;
    // Added before any arrow, which is thus drawn over them.
    aura_ = addAuraPart(fire_, eng::Sprite::create(), 0.09F, kAuraScale * kFigureToCard);
    // The glow keeps the full scale of 1.2, while the figure gets 1.2 * 0.4 = 0.48.
    auraGlow_ = addAuraPart(fire_, eng::Sprite::create("ccbResources/bicon/i_effect.png"), 0.3F, kAuraScale);
    // A screen blend: it brightens what lies beneath without passing full white. Half-bright on
    // half-bright gives 0.5 * (1 - 0.5) + 0.5 = 0.75.
    auraGlow_->setBlend({Factor::OneMinusDestinationColor, Factor::One});
}

void BallLook::summon() {
    Monster_Layer* ball = fire_.ball().node();
    if (eng::Timelines* timelines = ball->timelines())
        timelines->play("summon", eng::random().unit(), [ball] { ball->play("normal"); });
}

// The roster has to have moved on already, for the new picture comes from its current pet. The old
// picture fades out on the ghost while the new one waits 0.3 seconds, swells to full size and
// shrinks back to 0.8.
void BallLook::changePellixIcon(int previous) {
    Monster_Layer& ball = *fire_.ball().node();
    setPlayerIcon(ball);
    if (ball.monster) {
        ball.monster->setOpacity(0);
        ball.monster->runSequence({act::delay(0.3F), act::together({act::fadeIn(0.15F), act::scaleTo(0.15F, 1)}),
                                   act::scaleTo(0.12F, kPictureScale)});
    }
    ghost_->setPicture(ballPicture(previous));
    ghost_->run(act::fadeOut(0.53F));
    innerHalo_->run(flare(1.32F, 0.24F, 1.2F));
    outerHalo_->runSequence({act::delay(0.15F), flare(1.2F, 0.2F, 1.08F)});
}

void BallLook::createEnergy() {
    const eng::Vec2 position = fire_.ball().position();
    const eng::Vec2 reach(kShakeReach, 0);
    // The ends of the shake are fixed when the charge starts: a ball at x = 320 swings between 315
    // and 325.
    fire_.ball().node()->run(
        act::forever(act::sequence({act::moveTo(0.1F, position - reach), act::moveTo(0.1F, position + reach)})),
        kShakeAction);
    energy_ = playGlow(fire_, "particle/streak/Energy.plist", "particle/streak/fire.png", position, z::kEffects);
    changePellixBg();
}

void BallLook::changePellixBg() {
    const heroItemData* pet = fire_.team().pet(fire_.team().current());
    // Without a current pet the charge goes on, only without its aura.
    if (!pet)
        return;
    aura_->setPicture(CData::getPetMonsterName(pet->icon));
    for (eng::Sprite* part : {aura_, auraGlow_}) {
        part->setPosition(fire_.ball().position() + eng::Vec2(0, 40));
        part->setOpacity(0);
        part->setVisible(true);
    }
    aura_->runSequence({act::fadeIn(0.1F), act::fadeTo(0.1F, 190)});
    auraGlow_->run(act::fadeIn(0.1F));
}

void BallLook::removeEnergy() {
    // Every end of a drag comes through here, charged or not, as does each small movement, so a
    // call without a charge has to do nothing.
    if (!isCharging())
        return;
    // The node stays where the shake left it until Ball::follow next puts it on its body.
    fire_.ball().node()->stopAction(kShakeAction);
    discard(energy_);
    hidePellixBg();
}

void BallLook::hidePellixBg() {
    for (eng::Sprite* part : {aura_, auraGlow_}) {
        // Also ends a fade that is still running, so that it cannot mix with the fades of the next
        // charge.
        part->stopActions();
        part->setVisible(false);
    }
}

void BallLook::startTrail() {
    every(0.05F, &BallLook::updateBulletPos);
}

void BallLook::updateBulletPos() {
    // Ball::settle clears the flag, and the timer then removes itself. The flag therefore has to
    // be set before the first tick, which Ball::launch does.
    if (!player().isStreak())
        return fire_.unschedule(&BallLook::updateBulletPos);
    // A sleeping body gets no new image, but the timer keeps running in case it wakes.
    if (!fire_.ball().body().IsAwake())
        return;
    const int opacity = fire_.ball().speedRatio() > 1 ? 200 : 100;
    auto* image =
        fire_.addChild(eng::Sprite::create(ballPicture(fire_.team().current())), z::kObstacles, tag::kAfterimage);
    image->setPosition(fire_.ball().position());
    image->setScale(kPictureScale);
    image->setOpacity(opacity);
    std::vector<eng::Action> fading{act::delay(0.1F)};
    // Fades in four sudden steps, each held for 0.15 seconds: 200 goes to 160, 120, 80 and 40.
    // With the first 0.1 seconds an image lives for 0.7.
    for (int fifths = 4; fifths > 0; --fifths) {
        fading.push_back(act::fadeTo(0, opacity * fifths / 5));
        fading.push_back(act::delay(0.15F));
    }
    fading.push_back(act::removeSelf());
    image->runSequence(std::move(fading));
}

} // namespace battle
