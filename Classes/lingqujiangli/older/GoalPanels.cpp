/*
 * One panel, told by a Goals record what to show, serves both the level and the login-day rewards.
 * findUnclaimed() builds the list from the reward table and the claimed mask, and the rows are
 * drawn from it. A successful claim stores the new mask, builds the list again and reloads, so a
 * claimed row drops out. The server is told the goal, never the row's position.
 */
#include "lingqujiangli/older/GoalPanels.h"

#include "CData.h"
#include "lingqujiangli/older/reward_main.h"
#include "net/Requests.h"

namespace {

// The panel keeps a reference to its record, which must therefore live as long as the program
// does, as these constants do.
constexpr GoalPanel::Goals kLevels{
    .rewardType = RewardType::Level,
    .description = "jiangli_02",
    .command = cmd::kClaimLevelReward,
    .keyMember = "level",
    .maskMember = "lvrecord",
    .claimed = &rewardManager::lvrecord,
    .refreshBadge = &reward_mainLayer::showRewardCountByLevel,
    .reached = [] { return gameData().playerRecord.level; },
    .title = [](int level) { return doChinese("level", level); },
    .titleAnchor = eng::Vec2{},
};

// The title caps the days at the goal: 3 days towards 7 give 3 and 7, while 10 days give 7 and 7.
// With no titleAnchor set, the template's own stays.
constexpr GoalPanel::Goals kLoginDays{
    .rewardType = RewardType::TotalLogin,
    .description = "jiangli_04",
    .command = cmd::kClaimLoginReward,
    .keyMember = "loginDay",
    .maskMember = "loginrecord",
    .claimed = &rewardManager::loginrecord,
    .refreshBadge = &reward_mainLayer::showRewardCountByLogin,
    .reached = [] { return rewards().days; },
    .title = [](int days) { return doChinese("reward_day", std::min(rewards().days, days), days); },
};

} // namespace

reward_lvUpLayer::reward_lvUpLayer() : GoalPanel(kLevels) {}

reward_totalLoginLayer::reward_totalLoginLayer() : GoalPanel(kLoginDays) {}

void GoalPanel::bind(eng::Binder& layout) {
    bindList(layout, "lingjiang_01", "lingjiang_02", "view_rect");
    claimRow_.bind(layout, {"label_level", "item%d", "lingjiang_lingqu", "label_rec"}, this, &GoalPanel::reward_rec);
}

void GoalPanel::onLoaded() {
    listen(goals_.command, this, &GoalPanel::receiveClaim);
    // Comes before showList(), since rowCount() reads the list made here.
    findUnclaimed();
    showList(goals_.description, {.spacers = 2, .rowY = 0}, {.listGrowth = 0});
    list()->cutOffAboveFirstRow();
}

void GoalPanel::findUnclaimed() {
    unclaimed_.clear();
    int position = 0;
    for (const auto& [goal, row] : rewards().getRewardInfo(goals_.rewardType)) {
        // The mask goes by place in the table, so the position moves on for claimed rows too. With
        // goals 5, 10 and 15 and position 1 claimed, 5 and 15 are left.
        if (!isRowClaimed(rewards().*goals_.claimed, position++))
            unclaimed_.push_back(row);
    }
}

void GoalPanel::fillRow(Row& row, int index) {
    // The index counts unclaimed rows and does not match the table's position once an earlier goal
    // has been claimed.
    const rewardDataObj* award = unclaimed_.at(index);
    claimRow_.fill(row, {.title = goals_.title(award->result),
                         .rewards = rewardsOf(award),
                         .earned = goals_.reached() >= award->result,
                         .key = award->result,
                         .strip = {.overflow = StripOptions::LastSlot, .currencyAnchor = eng::Vec2{}},
                         .titleAnchor = goals_.titleAnchor});
}

void GoalPanel::reward_rec(eng::Node* sender) {
    playClick();
    // The tag is the key given in fillRow(), that is, the goal itself.
    sendAndWait(goals_.command, {{goals_.keyMember, sender->tag()}});
}

void GoalPanel::receiveClaim(const Reply& reply) {
    finishOlderClaim(reply, goals_.refreshBadge, [&] {
        // A reply without a numeric mask leaves the stored one as it is.
        if (const JsonView mask = reply[goals_.maskMember]; mask.isNumber())
            rewards().*goals_.claimed = mask.asInt();
        findUnclaimed();
        list()->reload();
    });
}
