/*
 * Shows the running hit count beside its word, adds it to the battle's totals and pays out SP for
 * dropped orbs. The current count, the best count and the waiting orbs are kept by the player
 * object; just the total is held here. create() must come before showHits(), which uses the word
 * unchecked.
 */
#include "battle/hud/ComboCounter.h"

#include "battle/Effects.h"
#include "battle/hud/Gauges.h"

#include "CData.h"
#include "engine/core/Random.h"
#include "engine/scene/Sprite.h"

namespace battle {
namespace {

constexpr eng::Vec2 kSpGauge{320, 900};

void flash(eng::Node& node) {
    node.setVisible(true);
    // A hit during the roughly three seconds of display restarts them, so the old fade-out cannot
    // hide the new number.
    node.stopActions();
    node.runSequence(
        {act::fadeIn(0.01F), act::scaleTo(0.1F, 1.4F), act::scaleTo(0.1F, 1.2F), act::delay(2.5F), act::fadeOut(0.3F)});
}

/// Clear of the digits.
int wordX(int combo) {
    if (combo < 10)
        return 178;
    return combo < 100 ? 200 : 218;
}

} // namespace

void ComboCounter::create() {
    eng::DigitLabel* number = fire_.addAt(createHitDigits(999), {90, 350}, z::kBanners);
    number->setAnchor({0.5F, 0});
    number->setVisible(false);
    player().setHitsLab(number);
    word_ = fire_.addAt(eng::Sprite::create("font/hitsStr.png"), {208, 374}, z::kBanners);
    word_->setTag(tag::kComboWord);
    word_->setVisible(false);
}

void ComboCounter::showHits(Source source) {
    const int combo = player().getComboNumber() + 1;
    player().setComboNumber(combo);
    if (eng::DigitLabel* number = player().getHitsLab()) {
        number->setNumber(combo);
        flash(*number);
    }
    // The word moves right as digits are added: 9 hits by contact put it at 178 + 20 = 198, 12 by
    // a trait at 200.
    word_->setPosition({wordX(combo) + (source == ByContact ? 20 : 0), 377});
    flash(*word_);
}

// Call it once per shot: the count is not reset here, so a second call would add the same hits to
// the total again.
void ComboCounter::showComboNum() {
    total_ += player().getComboNumber();
    player().setMaxComboNum(std::max(best(), player().getComboNumber()));
}

void ComboCounter::dropSpAni(eng::Vec2 point) {
    const float aside = eng::random().between(15, 20);
    auto* orb = eng::Sprite::create("ccbResources/item/relics.png");
    player().setRelicSpVec(fire_.addAt(orb, point + eng::Vec2(aside, -aside), z::kBanners));
}

bool ComboCounter::runDropRelicsAction() {
    // A copy, because the player's list is emptied before the orbs fly, and a second call must not
    // send them again.
    const std::vector<eng::Sprite*> orbs = player().getRelicSpVec();
    player().clearRelicSpVec();
    if (orbs.empty())
        return false;
    playSound(GameAudio::SE_SPPOINT);
    // Runs once per orb on arrival, so three orbs pay the amount three times, at slightly
    // different moments.
    const auto releaseDropRelics = [this, sp = gameData().configValue("spByCommob")] {
        fire_.gauges().setPlayerSp(sp);
    };
    for (eng::Sprite* orb : orbs)
        orb->runSequence(
            {act::moveTo(eng::random().unit(), kSpGauge), act::call(releaseDropRelics), act::removeSelf()});
    return true;
}

} // namespace battle
