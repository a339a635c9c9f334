// What a stage pays, once, for all three of its stars.

#include "server/features/Stages.h"
#include "server/game/Feature.h"

namespace server {
namespace {

// The type decides what the number means: an amount of crystals or coins, but the id of a pet,
// material or ticket, of which one is given. An unknown type yields an empty reward.
Reward starReward(const tb_zhanyi_ItemData& stage) {
    const int number = stage.starWardNum;
    switch (stage.starWardType) {
    case StarRewardType::Crystals: return {.crystals = number};
    case StarRewardType::Coins: return {.coins = number};
    case StarRewardType::Pet: return {.pets = {number}};
    case StarRewardType::Material: return {.materials = {{number, 1}}};
    case StarRewardType::Ticket: return {.tickets = {{number, 1}}};
    default: return {};
    }
}

Json::Value claimStarReward(Player& me, const JsonView& request) {
    const auto& stage = stageRow(me.tables, request["zhengjie"].asInt(), request["zhanyi"].asInt());
    const int dungeonType = dungeonTypeOf(me.tables, stage.yid);
    // The type that the client names must agree with the chapter's own in the tables.
    require(request["type"].asInt() == dungeonType);

    const auto cleared = me.stages.find(stage.id);
    // The find result is tested before it is read, since a stage never won has no entry.
    require(cleared != me.stages.end() && hasAllStars(cleared->second), "server_starsMissing");
    require(!cleared->second.rewardClaimed, kAlreadyClaimed);
    // This flag blocks a second claim, and also stops openTicketChapters from listing the chapter
    // for this stage's sake.
    cleared->second.rewardClaimed = true;
    me.grant(starReward(stage));
    return ok({{"zhangjie", stage.yid}, {"zhanyi", stage.id}, {"fbType", dungeonType}});
}

const Feature kFeature([](Registry& on) { on.command(cmd::kClaimStarReward, claimStarReward); });

} // namespace
} // namespace server
