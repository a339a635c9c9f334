/*
 * Lists the daily VIP gifts and claims them one at a time. Opening takes the gift table from
 * rewards() and asks the server which gifts are claimed; the answer sets the row count and brings
 * up the rows. A tap sends the level of its row, and the reply replaces the mask and rebuilds that
 * one row. Rows count from 0 and levels from 1, so row 0 is level 1.
 */
#include "lingqujiangli/VIPReward.h"

#include "CData.h"
#include "net/Requests.h"
#include "zhujiemian/zhujiemian.h"

void VIPRewardLayer::bind(eng::Binder& layout) {
    bindList(layout, "bg1", "bg2", "view");
    claimRow_.bind(layout, {"reward_level", "item%d", "item_receive", "label_reward"}, this,
                   &VIPRewardLayer::click_receive);
    layout.member("colorLayer", shade_);
    layout.member("node_func", foot_);
    layout.member("vipLevel", vipLevel_);
    layout.button("click_close", this, &VIPRewardLayer::closeForm);
}

void VIPRewardLayer::onLoaded() {
    // Both listeners stand before send_10043() asks for the state at the end of this method.
    listen(cmd::kVipRewardState, this, &VIPRewardLayer::rec_10043);
    listen(cmd::kClaimVipReward, this, &VIPRewardLayer::rec_10042);
    shiftDown({this, shade_, foot_}, 0.5F);
    gifts_ = rewards().getRewardInfo(RewardType::VipDaily);
    vipLevel_->setNumber(gameData().playerRecord.vipleval);
    // levels_ is still 0 here, so the list opens empty.
    showPopupList({.spacers = 0, .rowY = 0});
    send_10043();
}

void VIPRewardLayer::fillRow(Row& row, int index) {
    const int level = index + 1;
    // A player of VIP level 3 has earned rows 0 to 2, which are levels 1 to 3.
    const bool earned = gameData().playerRecord.vipleval >= level;
    // A level that the table lacks gets a null reward, where at() alone would throw.
    claimRow_.fill(row, {.title = doChinese("VIPRewardText", level),
                         .rewards = rewardsOf(gifts_.contains(level) ? gifts_.at(level).get() : nullptr),
                         .earned = earned,
                         .taken = earned && isRowClaimed(claimed_, index),
                         .toldTaken = index == claimedRow_,
                         .untakenKey = nullptr,
                         .key = level});
}

void VIPRewardLayer::closeForm() {
    hub().openActivity();
}

void VIPRewardLayer::click_receive(eng::Node* sender) {
    playClick();
    send_10042(sender->tag());
}

void VIPRewardLayer::send_10043() {
    sendAndWait(cmd::kVipRewardState);
}

void VIPRewardLayer::send_10042(int level) {
    sendAndWait(cmd::kClaimVipReward, {{"viplevel", level}});
}

void VIPRewardLayer::rec_10043(const Reply& reply) {
    CData::closeLoading();
    // If the answer cannot be read, the mask stays as it was and the rows still come up.
    if (reply.parsed())
        claimed_ = reply.data().asInt();
    levels_ = static_cast<int>(gifts_.size());
    list()->reload();
}

void VIPRewardLayer::rec_10042(const Reply& reply) {
    CData::closeLoading();
    if (!reply.parsed())
        return;
    claimed_ = reply["recResult"].asInt();
    // A level that names no row has no row to rebuild.
    const int level = reply["viplevel"].asInt();
    if (level < 1 || level > levels_)
        return;
    // The answer has no word of success: the button goes by the mask, but the row says that it has been claimed.
    claimedRow_ = level - 1;
    // fillRow() compares its index with claimedRow_, so the mark has to be set around this
    // rebuild. Once it is reset, later rebuilds of the row go by the mask alone.
    list()->refreshRow(level - 1);
    claimedRow_.reset();
}
