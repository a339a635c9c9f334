/*
 * Fills the pause menu from the selected stage and turns its buttons into closing the menu or
 * leaving the battle. The battle and the star count are handed over only if the layout loads, so
 * setBattleLayer can rely on bound nodes.
 */
#include "RatingStar/BattleMenuUI.h"

#include "RatingStar/BattleRatingStarMgr.h"
#include "battle/Fire.h"
#include "maoxian/LevelMapMgr.h"

namespace {

constexpr int kStars = 3;
constexpr int kUnmetOpacity = 95;

} // namespace

void BattleMenuUI::initFile(Fire* battle, int stars) {
    if (load(BattleMenuUI_Layer::kLayout))
        layer()->setBattleLayer(battle, stars);
}

void BattleMenuUI_Layer::bind(eng::Binder& layout) {
    layout.member("get", seal_);
    conditions_.bind(layout, "star%d");
    layout.button("back", this, &BattleMenuUI_Layer::back);
    layout.button("sure1", this, &BattleMenuUI_Layer::sure1);
}

void BattleMenuUI_Layer::onLoaded() {
    takeTouches(priority::kScreen);
    seal_->setZ(-1);
    conditions_.show(BattleRatingStarMgr::earlierFlags(levelMap().getSelectZhangJie(), levelMap().getSelectZhanYi()),
                     kUnmetOpacity);
}

void BattleMenuUI_Layer::setBattleLayer(Fire* battle, int stars) {
    battle_ = battle;
    showRatingStar(stars);
}

void BattleMenuUI_Layer::showRatingStar(int stars) {
    seal_->setVisible(stars == kStars);
    // With 2 stars the first two show and the third is hidden; a count above 3 hides all three and
    // the seal.
    for (int i = 0; i < kStars; ++i)
        conditions_.star(i)->setVisible(i < stars && stars <= kStars);
}

void BattleMenuUI_Layer::back() {
    playClick();
    closeScreen(this);
}

void BattleMenuUI_Layer::sure1() {
    back();
    if (battle_)
        battle_->_gameExit();
}
