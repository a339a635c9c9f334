/*
 * Shows the selected stage's star conditions, suggested attribute, monsters and star reward.
 * gameLevelsInfo looks the stage up once and hands its row to four steps, each of which fills its
 * own widgets. The steps dim, show or add things but never undo that, so they suit a freshly
 * loaded layout only. A monster's button carries the monster's id as its tag, which the click
 * handler passes on to open the preview.
 */
#include "maoxian/StageSummary.h"

#include "CData.h"
#include "RatingStar/BattleRatingStarMgr.h"
#include "maoxian/LevelMapMgr.h"
#include "maoxian/MapParts.h"
#include "maoxian/StarSource.h"
#include "rules/StageRules.h"
#include "widgets/Rewards.h"
#include "zhujiemian/zhujiemian.h"

namespace {

constexpr int kUnmetOpacity = 75;

std::optional<RewardItem> starReward(const tb_zhanyi_ItemData& stage) {
    // The number has two meanings: an amount for crystals and coins, but an id for a pet, a
    // material or a ticket. A type not listed gives no reward.
    const int number = stage.starWardNum;
    switch (stage.starWardType) {
    case StarRewardType::Crystals: return RewardItem{.kind = RewardItem::Crystals, .count = number};
    case StarRewardType::Coins: return RewardItem{.kind = RewardItem::Coins, .count = number};
    case StarRewardType::Pet: return RewardItem{.kind = RewardItem::Pet, .id = number};
    case StarRewardType::Material: return RewardItem{.kind = RewardItem::Material, .id = number, .count = 0};
    case StarRewardType::Ticket: return RewardItem{.kind = RewardItem::Ticket, .id = number};
    default: return std::nullopt;
    }
}

void onMonsterClick(eng::Button* button) {
    hub().openMonsterInfoLook(button->tag());
}

} // namespace

void StageSummary::bind(eng::Binder& layout, eng::Node* owner) {
    layout.members("starCondition%02d", conditions_);
    layout.members("star%d", stars_);
    layout.members("monster_icon%02d", monsters_);
    layout.member("attributes_icon01", attributeIcon_);
    layout.member("attributes_name", attributeName_);
    layout.member("reward_icon01", reward_);
    layout.button("monsterClick", owner, [](eng::Button* button) { onMonsterClick(button); });
}

void StageSummary::gameLevelsInfo() const {
    const tb_zhanyi_ItemData* stage = selectedStage();
    if (!stage)
        return;
    showStarInfo(*stage);
    showAttribute(stage->suggest);
    showMonsters(*stage);
    showReward(*stage);
}

void StageSummary::showStarInfo(const tb_zhanyi_ItemData& stage) const {
    // The default view is the summary's, so a ticket stage's stars come from the records kept
    // beside the adventure's, not from the event progress.
    const StarFlags met = StarSource::selected().stars(stage.id);
    for (int index = 0; index < std::ssize(met); ++index) {
        conditions_[index]->setText(BattleRatingStarMgr::getCondDec(stage, index));
        // Flag, text and star share one index, so flags of {1, 0, 1} dim only the middle pair. The
        // stage list differs: it fills its stars from the first place on.
        if (met[index] == 0) {
            conditions_[index]->setOpacity(kUnmetOpacity);
            stars_[index]->setOpacity(kUnmetOpacity);
        }
    }
}

void StageSummary::showAttribute(int attribute) const {
    const std::string icon = LevelMapMgr::getAttributesTypeIconName(attribute);
    // An empty name means that the number is no attribute. Icon and name then both stay as the
    // layout has them.
    if (icon.empty())
        return;
    attributeIcon_->setPicture(icon);
    attributeName_->setText(LevelMapMgr::getAttributesTypeName(attribute));
}

void StageSummary::showMonsters(const tb_zhanyi_ItemData& stage) const {
    std::size_t used = 0;
    for (const int id : LevelMapMgr::getFBMainMonstIDList(stage.yid, stage.id)) {
        const configMonsterItem* monster = gameData().getConfigOfMonster(id);
        // `used` counts filled buttons, not ids, so a monster that the table lacks leaves no gap.
        // The ids come highest first: of 9, 8, 7, 6, 5, 4 with 8 missing, the five buttons get 9,
        // 7, 6, 5, 4. The size test also keeps the index below in range.
        if (!monster || used == monsters_.size())
            continue;
        eng::Button* button = monsters_[used++];
        button->setPictures(CData::getBallName(monster->icon));
        button->setScale(monsterScale(*monster));
        button->setTag(id);
        // Only buttons that received a monster are switched on; the rest keep the visibility that
        // the layout gave them.
        button->setVisible(true);
    }
}

void StageSummary::showReward(const tb_zhanyi_ItemData& stage) const {
    // The item is placed before the reward is known, and stays as created when the stage has none
    // of the listed types.
    heroItem* icon = addBeside(heroItem::create(), reward_);
    if (const std::optional<RewardItem> reward = starReward(stage))
        showRewardItem(icon, *reward);
}
