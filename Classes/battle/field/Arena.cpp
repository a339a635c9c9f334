/*
 * Sets up a wave's map from its configuration row: the background picture, whose node also carries
 * the static walls, and bands at the top and bottom where the screen leaves an offset. At each
 * player turn the ground then costs the team health or changes the ball's damping, unless immunity
 * was set. Clearing takes away the walls, the map and the immunity.
 */
#include "battle/field/Arena.h"

#include "battle/Effects.h"
#include "battle/hud/Gauges.h"
#include "battle/rules/Damage.h"
#include "battle/rules/Types.h"
#include "battle/team/Ball.h"

#include "CData.h"
#include "widgets/Screen.h"

namespace battle {

void Arena::build(const std::string& mapId) {
    player().setBattleMapId(std::atoi(mapId.c_str()));
    map_ = gameData().getConfigOftb_map(mapId);
    if (!map_ || map_->map_resources.empty())
        return;
    auto* background = eng::Sprite::create(fmt::sprintf("ccbResources/bg/%s.png", map_->map_resources));
    walls_ = fire_.physics().add(fire_.addAt(background, kArenaMiddle, z::kBackground), "bg", b2_staticBody);
    // The bands outlive clear, so the flag keeps later waves from adding them again.
    if (screenOffset() > 0 && !std::exchange(hasBands_, true))
        addBands();
}

void Arena::addBands() {
    fire_.addAt(eng::Sprite::create("ccbResources/bg/bottom.png"), {kArenaMiddle.x, 5}, z::kTop)->setAnchor({0.5F, 1});
    fire_.addAt(eng::Sprite::create("ccbResources/bg/top.png"), {kArenaMiddle.x, kDesignSize.height}, z::kTop)
        ->setAnchor({0.5F, 0});
}

void Arena::clear() {
    fire_.physics().remove(walls_);
    map_ = nullptr;
    immune_ = false;
}

void Arena::applyGround() {
    if (immune_)
        return;
    if (mapType() == MapType::Burning)
        ignoreTheTerrain();
    else if (mapType() == MapType::Sticky)
        ignoreBdbuffMap();
}

void Arena::ignoreTheTerrain() {
    // Reckoned from the ceiling, so the loss does not shrink as health falls.
    fire_.gauges().hurt(percentRoundedUp(player().getHpCeiling(), map_->percentage));
    playEffect(fire_, "ccb/effect/e_debuff.ccbi", fire_.ball().position(), z::kEffects, {}, "debuff")
        ->setTag(tag::kBurningGround);
}

void Arena::ignoreBdbuffMap() {
    // A percentage of 150 passes on a factor of 1.5.
    fire_.ball().scaleDamping(static_cast<float>(map_->percentage) / 100);
}

} // namespace battle
