/*
 * Shows a list of daily targets with their rewards and progress, and claims them. The commands,
 * the member that holds today's amount and the caption's name come from event_, so nothing here is
 * tied to one event. The info reply fills targets_, a click sends the row's index, and the claim's
 * reply marks the row remembered in claiming_.
 */
#include "LimitedTimeActivity/DailyTargets.h"

#include "CData.h"
#include "net/Requests.h"
#include "rules/EventIds.h"
#include "widgets/Rewards.h"
#include "zhujiemian/zhujiemian.h"

namespace {

/// Nothing for a reward that shows only its frame.
std::optional<RewardItem> itemOf(const RewardItemObj& reward) {
    const int value = reward.value;
    if (value == 0)
        return {};
    // The value is an amount for coins, crystals, friend points and stamina, but names the thing
    // itself for a pet, material or ticket. Only a material uses the count: value 12 and count 3
    // give three of material 12.
    switch (reward.kind) {
    case TargetRewardKind::Coins: return RewardItem{RewardItem::Coins, 0, value};
    case TargetRewardKind::Crystals: return RewardItem{RewardItem::Crystals, 0, value};
    case TargetRewardKind::FriendPoints: return RewardItem{RewardItem::FriendPoints, 0, value};
    case TargetRewardKind::Stamina: return RewardItem{RewardItem::Stamina, 0, value};
    case TargetRewardKind::Pet: return RewardItem{RewardItem::Pet, value};
    case TargetRewardKind::Material: return RewardItem{RewardItem::Material, value, reward.count};
    case TargetRewardKind::Ticket: return RewardItem{RewardItem::Ticket, value};
    default: return {};
    }
}

} // namespace

void DailyTargetsLayer::bind(eng::Binder& layout) {
    bindList(layout, "bg1", "bg2", "view");
    layout.members("icon%d", slots_);
    layout.member("count", progress_);
    layout.member("item_receive", claim_);
    layout.member(event_.caption, claimCaption_);
    layout.member("node_func", footnote_);
    layout.button("click_close", this, &DailyTargetsLayer::closeForm);
}

void DailyTargetsLayer::onLoaded() {
    listen(event_.infoCommand, this, &DailyTargetsLayer::rec_info);
    listen(event_.claimCommand, this, &DailyTargetsLayer::rec_claim);
    shiftDown({this, footnote_}, 0.5F);
    showPopupList({.spacers = 0, .rowY = 0});
    sendAndWait(event_.infoCommand);
}

void DailyTargetsLayer::closeForm() {
    hub().openLimitedTimeActivityPanel();
}

void DailyTargetsLayer::click_receive(int index) {
    playClick();
    // Remembered here because rec_claim takes the row from this and not from the reply.
    claiming_ = index;
    sendAndWait(event_.claimCommand, {{"index", index}});
}

void DailyTargetsLayer::rec_info(const Reply& reply) {
    CData::closeLoading();
    amountToday_ = reply[event_.amount].asInt();
    targets_.clear();
    for (const JsonView row : reply.data()) {
        // A row without rewards still gets its entry, so that positions in the list match the
        // server's indexes.
        Target& target = targets_.emplace_back();
        for (const JsonView reward : row["data"])
            target.rewards.push_back({reward[0].asInt(), reward[1].asInt(), reward[2].asInt()});
        if (!target.rewards.empty()) {
            target.targetPoint = row["targetPoint"].asInt();
            // A true canReward is taken as already claimed, and fillRow then keeps the button off.
            target.claimed = row["canReward"].asBool();
        }
    }
    list()->reload();
}

void DailyTargetsLayer::rec_claim(const Reply& reply) {
    CData::closeLoading();
    // Emptied as it is read, so one click marks at most one row. The range is checked below
    // because a newer info reply may have shortened the list.
    const std::optional<int> index = std::exchange(claiming_, std::nullopt);
    if (!index || *index >= rowCount() || !reply.parsed())
        return;
    targets_[*index].claimed = true;
    list()->refreshRow(*index);
}

void DailyTargetsLayer::fillRow(Row& row, int index) {
    const Target& target = targets_.at(index);
    row.background("ccbResources/out_ui/huodong_item.png");
    // Stops at the shorter of the two: two rewards fill two slots, and rewards beyond the last
    // slot are not shown.
    for (std::size_t slot = 0; slot < std::min(slots_.size(), target.rewards.size()); ++slot) {
        heroItem* icon = row.icon(slots_[slot]);
        if (const std::optional<RewardItem> item = itemOf(target.rewards[slot]))
            showRewardItem(icon, *item);
    }
    row.label(progress_, formatText("%d/%d", amountToday_, target.targetPoint));
    eng::Button* claim = row.button(claim_, [this, index] { click_receive(index); });
    // With a target of 5, the button works from 5 on, until the row is claimed.
    claim->setEnabled(amountToday_ >= target.targetPoint && !target.claimed);
    row.copy(claimCaption_);
}
