/*
 * Shows the selected stage and lets the player claim its star reward. Chapter, stage and dungeon
 * type come from the level map's selection, which must be set before the screen loads. A claim is
 * sent to the server and recorded only when its reply arrives, after which the button is set anew.
 * The guide can lead to the same claim.
 */
#include "maoxian/GameLevelsInfo.h"

#include "CData.h"
#include "TextLookup.h"
#include "base/Commands.h"
#include "guide/GuidePointer.h"
#include "maoxian/LevelMapMgr.h"
#include "maoxian/MapParts.h"
#include "maoxian/StarSource.h"
#include "net/Requests.h"
#include "rules/Kinds.h"
#include "widgets/CustomPopTest.h"

void GameLevelsInfoLayer::bind(eng::Binder& layout) {
    summary_.bind(layout, this);
    layout.member("scenery", scenery_);
    layout.member("gameLevelsName", name_);
    layout.member("receiveAwards", claim_);
    layout.member("reward_icon02", rewardGlow_);
    layout.button("menuitemReturn", this, &GameLevelsInfoLayer::onEventReturnClick);
    layout.button("receiveAwards", this, &GameLevelsInfoLayer::onReceiveAwardsClick);
}

void GameLevelsInfoLayer::onLoaded() {
    shiftDown({scenery_});
    showChapterScenery(*scenery_, levelMap().getSelectZhangJie());
    name_->setText(levelMap().getNameZhanYi());
    summary_.gameLevelsInfo();
    setRewardRecState();
    showGuide();
    listen(cmd::kClaimStarReward, this, &GameLevelsInfoLayer::RecRewardResult);
}

void GameLevelsInfoLayer::onEventReturnClick() {
    playClick();
    openSelectedChapter();
}

void GameLevelsInfoLayer::setRewardRecState() {
    // Button and glow share one condition, so this must run again after each change to the star
    // record.
    const bool claimable = StarSource::selected().canClaim(levelMap().getSelectZhanYi());
    claim_->setEnabled(claimable);
    rewardGlow_->setEnabled(claimable);
}

void GameLevelsInfoLayer::onReceiveAwardsClick() {
    playClick();
    sendAndWait(cmd::kClaimStarReward, {{"zhengjie", levelMap().getSelectZhangJie()},
                                        {"zhanyi", levelMap().getSelectZhanYi()},
                                        {"type", levelMap().getSelectFBType()}});
}

void GameLevelsInfoLayer::RecRewardResult(const Reply& reply) {
    CData::closeLoading();
    // Three outcomes: a refusal is shown, a parsed reply is recorded, and a reply that is neither
    // only ends the waiting.
    if (reply.refused()) {
        showRefusal(reply);
    } else if (reply.parsed()) {
        // A reply without a type is taken to be about an adventure stage. Chapter and stage are
        // also read from the reply, so the right reward is marked even if the selection has
        // changed meanwhile.
        const int type = reply.has("fbType") ? reply["fbType"].asInt() : DungeonType::Adventure;
        StarSource(type, reply["zhangjie"].asInt()).markClaimed(reply["zhanyi"].asInt());
        showNotice(getConfigOfchinese("starReward"));
    }
    // Comes after markClaimed(), so that a reward just claimed disables the button.
    setRewardRecState();
}

void GameLevelsInfoLayer::showGuide() {
    if (!stepDue(20007, 20006))
        return;
    // The whole hint is placed relative to the button. Its rectangle starts half a width to the
    // left: a button at x 320 that is 200 wide gives 220 to 420.
    const eng::Vec2 at = claim_->position();
    MaskLayer* mask = showPointer({.step = 20007,
                                   .mark = GuidePointer::Unreported,
                                   .rect = {at.x - claim_->width() / 2, at.y + 40, claim_->width(), claim_->height()},
                                   .finger = GuidePointer::NoFinger,
                                   .tip = GuideTip{{345, at.y + 670}, {400, 200}, MaskLayer::Long, {40, 6}, -15}},
                                  eng::weakCall(this, &GameLevelsInfoLayer::guideToReceiveReward));
    // The pointer was asked for without a finger; it is added here at its own position.
    mask->showFingerAni(true, {at.x, at.y + 100});
    mask->showArrowTipAni({320, at.y + 360}, MaskLayer::PetInfo);
}
