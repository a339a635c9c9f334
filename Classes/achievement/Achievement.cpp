/*
 * Fetches the player's achievement progress and shows each achievement as a badge that opens a
 * popup when tapped. Loading the layout registers the reply handlers, builds the list and sends
 * the request. The reply marks the shared records in PlayerMgr as completed, and the rows are then
 * filled from those same records. Claiming a reward is a second exchange: its reply moves the
 * reward index in PlayerMgr, from which the milestone text and the state of the claim button
 * follow.
 */
#include "achievement/Achievement.h"

#include "CData.h"
#include "PlayerMgr.h"
#include "achievement/AchievementCnt.h"
#include "achievement/GameServicesButton.h"
#include "net/Requests.h"
#include "rules/Achievements.h"
#include "widgets/CustomPopTest.h"
#include "zhujiemian/zhujiemian.h"

namespace {

constexpr int kPopupZ = kAboveListZ + 1;
constexpr int kBehindButtons = priority::kScreen + 1;
constexpr float kListGrowth = 1.0F / 3;
constexpr float kShortWindowDrop = 10;

std::vector<AchievementInfo>& achievements() {
    return PlayerMgr::GetInstance()->getAchievementInfoVec();
}

// A pet set entry brings a list of pets, and all such lists are merged into one collection. An
// entry of another kind brings one number, kept under that kind.
AchievementProgress readProgress(const JsonView& entries) {
    AchievementProgress progress;
    for (const JsonView& entry : entries) {
        const int kind = entry["type"].asInt();
        if (kind == AchievementKind::PetSet) {
            const std::vector<int> pets = entry["question"].asInts();
            progress.collected.insert(pets.begin(), pets.end());
        } else {
            progress.counts.emplace(kind, entry["question"].asInt());
        }
    }
    return progress;
}

} // namespace

void Achievement_Layer::bind(eng::Binder& layout) {
    bindList(layout, "btn_ac01", "btn_ac04");
    layout.member("btn_ac02", secondBadge_);
    layout.member("label_ac01", badgeName_);
    layout.member("node_curPoint", header_);
    layout.member("label_acPoint", pointsLabel_);
    layout.member("count", count_);
    layout.member("countMax", countMax_);
    layout.member("label_reward", milestone_);
    layout.member("reward", claim_);
    layout.button("reward", this, &Achievement_Layer::reward);
    bindGameServicesButton(layout, this, GameServicesPage::Achievements);
}

void Achievement_Layer::onLoaded() {
    listen(cmd::kAchievements, this, &Achievement_Layer::receiveAchievement);
    listen(cmd::kClaimAchievementReward, this, &Achievement_Layer::receiveAcReward);
    // Two steps between columns plus one badge: with badges 180 wide and 200 apart, 2 * 200 + 180
    // = 580.
    const float rowWidth = static_cast<float>(kColumns - 1) * (secondBadge_->x() - templates().firstRow->x()) +
                           templates().firstRow->width();
    showList("achievement", {.spacers = 2, .trailers = 1, .touchPriority = kBehindButtons, .rowWidth = rowWidth},
             {.listGrowth = kListGrowth, .buttonsDrop = 0.5F, .countsDrop = 0, .listDropWhenShort = kShortWindowDrop});
    list()->cutOffAboveFirstRow();
    header_->setZ(kAboveListZ);
    requestAchievement();
}

void Achievement_Layer::onEventReturnClick() {
    playClick();
    hub().openQita();
}

eng::Vec2 Achievement_Layer::shiftOf(int badge) const {
    return {static_cast<float>(badge % kColumns) * (secondBadge_->x() - templates().firstRow->x()), 0};
}

void Achievement_Layer::fillRow(Row& row, int index) {
    // The last row may be short: with 8 badges, row 2 holds badges 6 and 7.
    for (int badge = index * kColumns; badge < std::min((index + 1) * kColumns, badges_); ++badge) {
        const AchievementInfo& achievement = achievements().at(badge);
        Row cell(row.node()->addAt(eng::Node::create(), shiftOf(badge)), templates().firstRow);
        cell.background(achievement.completed ? "ccbResources/out_ui/ac_04.png" : "ccbResources/out_ui/ac_04b.png");
        cell.label(badgeName_, getLanguageDec(achievement.title));
    }
}

void Achievement_Layer::onRowTapped(int index, eng::Vec2 /*point*/) {
    // The badge is the one that the finger went down on.
    const eng::Vec2 press = list()->touchStart();
    for (int badge = index * kColumns; badge < std::min((index + 1) * kColumns, badges_); ++badge) {
        // Moving the press back by the badge's shift lets the first badge's template serve for
        // each column. With columns 200 apart, a press at 450 is tested as 50 for the third. A
        // press that no column takes opens nothing.
        if (!isInColumn(press - shiftOf(badge), templates().firstRow, ColumnReach::Unscaled))
            continue;
        playClick();
        const AchievementInfo& achievement = achievements().at(badge);
        if (const AchievementCnt* popup = addChild(AchievementCnt::create(), kPopupZ))
            popup->getCntNode()->setHelpCnt(getLanguageDec(achievement.title), getLanguageDec(achievement.dec),
                                            achievement.points);
        return;
    }
}

void Achievement_Layer::requestAchievement() {
    sendAndWait(cmd::kAchievements);
}

void Achievement_Layer::receiveAchievement(const Reply& reply) {
    // Comes before the check, so that a failed reply ends the wait too.
    CData::closeLoading();
    if (!reply.ok())
        return;
    points_ = reply["point"].asInt();
    PlayerMgr::GetInstance()->setAcRewardIndex(reply["rewardIndex"].asInt(), points_);
    // Has to be set before the reload, since rowCount() works from it. The same goes for the marks
    // made on the next line, by which fillRow() picks the picture.
    badges_ = static_cast<int>(achievements().size());
    count_->setNumber(updateAchievementInfoVec(readProgress(reply.data())));
    countMax_->setNumber(badges_);
    pointsLabel_->setNumber(points_);
    list()->reload();
    refsherRewardBtn();
}

// Counts what this progress proves. A mark from an earlier reply stays, as nothing here clears it.
int Achievement_Layer::updateAchievementInfoVec(const AchievementProgress& progress) {
    int complete = 0;
    for (AchievementInfo& achievement : achievements()) {
        if (isAchieved(achievement, progress)) {
            achievement.completed = true;
            ++complete;
        }
    }
    return complete;
}

// The stored index names the milestone to claim next. With milestones at 100 and 250 points and
// index 1, 180 points leave the button disabled and 250 enable it.
void Achievement_Layer::refsherRewardBtn() {
    const std::vector<sAcRewardDec>& milestones = PlayerMgr::getAchRewardDecVec();
    const int next = PlayerMgr::GetInstance()->getAcRewardIndex();
    // A stored index below the first milestone names none, and claims nothing.
    if (next < 0) {
        claim_->setEnabled(false);
        return;
    }
    // Past the last one, the text and the button stay as they are.
    if (next >= std::ssize(milestones))
        return;
    milestone_->setText(getLanguageDec(milestones[next].dec));
    claim_->setEnabled(points_ >= milestones[next].point);
}

void Achievement_Layer::reward() {
    playClick();
    sendAndWait(cmd::kClaimAchievementReward);
}

void Achievement_Layer::receiveAcReward(const Reply& reply) {
    CData::closeLoading();
    const std::vector<sAcRewardDec>& milestones = PlayerMgr::getAchRewardDecVec();
    const int claimed = reply["rewardIndex"].asInt();
    // An index equal to the number of milestones is valid and means that the last one has been
    // claimed: with 5 of them, 5 passes and 6 does not. A reply without a number leaves the stored
    // index alone.
    if (!reply.ok() || !reply["rewardIndex"].isNumber() || claimed < 0 || claimed > std::ssize(milestones))
        return;
    PlayerMgr::GetInstance()->setAcRewardIndex(claimed, points_);
    // The new index points past the claimed milestone, so the notice reads the one before it. At 0
    // there is none.
    if (claimed > 0)
        showNotice(getLanguageDec(milestones[claimed - 1].dec), {}, getConfigOfchinese("getRewardTitle"));
    refsherRewardBtn();
}
