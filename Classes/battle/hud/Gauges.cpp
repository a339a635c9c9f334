/*
 * Changes hit points and SP in the player object and redraws the matching bar and text. Damage and
 * healing both end in changePlayerHp(), so the display follows the stored value. bind() must run
 * before create(), which already draws the HP bar.
 */
#include "battle/hud/Gauges.h"

#include "battle/Effects.h"
#include "battle/hud/Hud.h"
#include "battle/team/Ball.h"
#include "widgets/Digits.h"

namespace battle {

void Gauges::bind(eng::Binder& layout) {
    layout.member("battle_hp", hp_.bar);
    layout.member("battle_sp", sp_.bar);
    eng::Ref<eng::Sprite> spIcon;
    layout.member("super", spIcon);
    spIcon->setPicture("sp.png");
}

void Gauges::create() {
    const auto addText = [this](float y, int textTag) {
        auto* text = fire_.addChild(plainDigits("999/999"), z::kHud, textTag);
        text->setAnchor({0.5F, 0.5F});
        text->setPosition({340, y});
        text->setScale(0.68F);
        return text;
    };
    hp_.text = addText(940, tag::kHpText);
    sp_.text = addText(905, tag::kSpText);
    setHpProgress(AtOnce);
}

// Draws values below 0 as 0, and an empty bar when the ceiling is 0, which avoids a division by
// zero.
void Gauges::Gauge::show(int value, int ceiling, Motion motion) const {
    value = std::max(value, 0);
    text->setText(fmt::sprintf("%d/%d", value, ceiling));
    const float share = ceiling > 0 ? static_cast<float>(value) / static_cast<float>(ceiling) : 0;
    // A glide still under way would otherwise go on pulling the bar to its old target.
    bar->stopActions();
    if (motion == AtOnce)
        bar->setScaleX(share);
    else
        bar->run(act::scaleTo(1, share, 1));
}

void Gauges::setHpProgress(Motion motion) {
    hp_.show(player().getHp(), player().getHpCeiling(), motion);
}

void Gauges::setSpProgress(Motion motion) {
    sp_.show(player().getSp(), player().getSpCeiling(), motion);
}

void Gauges::changePlayerHp(int hp) {
    player().setHp(hp);
    setHpProgress(Gliding);
}

bool Gauges::heal(int amount) {
    if (amount <= 0 || player().getHp() >= player().getHpCeiling())
        return false;
    // With 900 of 1000 left, healing 300 ends at 1000.
    changePlayerHp(std::min(player().getHp() + amount, player().getHpCeiling()));
    return true;
}

void Gauges::hurt(int damage) {
    playSound(GameAudio::SE_SHOUJI);
    hurtByContact(damage);
}

void Gauges::hurtByContact(int damage) {
    playHurtAni();
    // The difference may fall below 0; it is passed on as it is and only the display stops at 0.
    changePlayerHp(player().getHp() - damage);
}

void Gauges::playHurtAni() {
    Hud::shake();
    fire_.ball().node()->play("skill2");
    playEffect(fire_, "ccb/effect/e_0003.ccbi", fire_.ball().position(), z::kEffects);
}

// Reads the bar and not the stored hit points, so for up to a second after a change the result
// lags behind them.
int Gauges::shownHpPercent() const {
    return static_cast<int>(std::floor(hp_.bar->scaleX() * 100));
}

void Gauges::setPlayerSp(int amount) {
    // Limited upwards alone: 90 and 20 with a ceiling of 100 give 100.
    player().setSp(std::min(player().getSp() + amount, player().getSpCeiling()));
    setSpProgress(Gliding);
}

} // namespace battle
