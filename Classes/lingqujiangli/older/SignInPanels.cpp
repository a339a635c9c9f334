/*
 * Both panels follow one path: onLoaded() listens for the reply and shows the state kept in
 * rewards(), the button sends the request through rewardManager, and finishOlderClaim() runs the
 * given lambda on success. The lambda writes the new state to rewards() and brings the button into
 * line. The weekly panel goes by a flag, the monthly one by two day counts.
 */
#include "lingqujiangli/older/SignInPanels.h"

#include "TextLookup.h"
#include "lingqujiangli/ClaimRow.h"
#include "lingqujiangli/older/OlderClaim.h"
#include "lingqujiangli/older/reward_main.h"
#include "net/Requests.h"

void reward_signLayer::bind(eng::Binder& layout) {
    frame_.bind(layout);
    layout.members("item%d", slots_);
    layout.member("label_lq", day_);
    layout.member("lingjiang_lingqu02", claim_);
    layout.button("lingjiang_lingqu02", this, &reward_signLayer::recReward);
}

void reward_signLayer::onLoaded() {
    listen(cmd::kClaimWeekSign, this, &reward_signLayer::recRewardResult);
    frame_.show("jiangli_01");
    // If the table has no reward for today, the label and the slots stay as the layout made them.
    if (const rewardDataObj* today = rewards().getAwardObj(RewardType::WeeklyLogin, rewards().signDay)) {
        day_->setText(doChinese("continuous_day", rewards().signDay));
        addRewardIcons(slots_, rewardsOf(today), {.overflow = StripOptions::LastSlot});
    }
    // Set whether or not a reward was found, so the button always follows the flag.
    claim_->setEnabled(!rewards().dayLoginClaimed);
}

void reward_signLayer::recReward() {
    playClick();
    rewardManager::send_10035();
}

void reward_signLayer::recRewardResult(const Reply& reply) {
    finishOlderClaim(reply, &reward_mainLayer::showRewardCountByDayLogin, [this] {
        rewards().dayLoginClaimed = true;
        // Today's icons stay the same after a claim, so the button is all that needs a change.
        claim_->setEnabled(false);
    });
}

void reward_monthLayer::bind(eng::Binder& layout) {
    frame_.bind(layout);
    calendar_.bind(layout);
    layout.member("node_ui", board_);
    layout.member("lingqu", claim_);
    layout.button("lingqu", this, &reward_monthLayer::recReward);
}

void reward_monthLayer::onLoaded() {
    listen(cmd::kClaimMonthSign, this, &reward_monthLayer::recRewardResult);
    frame_.show("jiangli_03");
    shiftDown({board_}, 0.5F);
    showMonth();
}

void reward_monthLayer::showMonth() {
    calendar_.show(rewards().totalsignDay);
    // With 12 days signed and 10 received the button is enabled; once 12 are received it is
    // disabled.
    claim_->setEnabled(rewards().monthLogin < rewards().totalsignDay);
}

void reward_monthLayer::recReward() {
    playClick();
    rewardManager::send_10036();
}

void reward_monthLayer::recRewardResult(const Reply& reply) {
    finishOlderClaim(reply, &reward_mainLayer::showRewardCountByMonthLogin, [&] {
        // The received count is the server's and must be stored before showMonth(), which compares
        // it with the signed days.
        rewards().monthLogin = reply["rewardDay"].asInt();
        showMonth();
    });
}
