/*
 * Builds the JSON bodies that describe a player's pets, materials and own record to the client.
 * Nothing is sent from here: the functions return values, and the caller decides when they go out.
 * The player record is a joint work, since its defaults are laid down first and subscribers of
 * DescribePlayer then write over them.
 */
#include "server/game/Messages.h"

#include "rules/PetRules.h"
#include "server/game/Events.h"
#include "server/game/Replies.h"
#include "server/game/World.h"

namespace server {

Json::Value petJson(const Player& owner, const Pet& pet) {
    // The three stats are worked out anew from the template, the level and the enhancement levels,
    // so they follow a change in the tables.
    const PetStats stats = petStats(owner.templateOf(pet), pet.level, {pet.hpLevel, pet.attackLevel, pet.replyLevel});
    return jsonObject({
        {"chaid", pet.id},
        {"tempid", pet.templateId},
        {"level", pet.level},
        {"exp", pet.exp},
        {"hp", stats.hp},
        {"attack", stats.attack},
        {"reply", stats.reply},
        {"skilllv", pet.skillLevel},
        {"ordskilllv", pet.leaderSkillLevel},
        {"hp_lv", pet.hpLevel},
        {"atk_lv", pet.attackLevel},
        {"reply_lv", pet.replyLevel},
        {"lock_status", pet.locked ? 1 : 0},
        {"newCollect", 0},
    });
}

// Splits the changes into portions and puts the removed ids into the last one. With 850 changed
// pets and 3 removed, the messages hold 400, 400 and 50 pets, and the third names the 3 ids. With
// no changed pets but 2 removed, the second half of the loop condition lets exactly one message
// through.
std::vector<Json::Value> petChangeMessages(std::span<const Json::Value> changed, const std::vector<int>& removed) {
    std::vector<Json::Value> messages;
    while (!changed.empty() || (messages.empty() && !removed.empty())) {
        const auto some = changed.first(std::min(changed.size(), kPetsPerMessage));
        // Must come before the message is built, because an empty rest is what marks the last
        // portion.
        changed = changed.subspan(some.size());
        messages.push_back(
            ok({{"change", jsonArray(some)}, {"del", changed.empty() ? jsonArray(removed) : jsonArray()}}));
    }
    return messages;
}

Json::Value materialsMessage(const Player& player) {
    const auto entry = [](auto material) {
        return jsonObject({{"tempid", material.first}, {"count", material.second}});
    };
    return okData({{"stufflist", jsonArray(player.materials, entry)}});
}

Json::Value playerInfoMessage(Player& player) {
    Json::Value message = okData({
        {"characterId", player.id},
        {"rolename", player.name},
        {"profession", player.profession},
        {"level", player.level},
        {"exp", player.exp},
        {"gold", player.crystals},
        {"coin", player.coins},
        {"point", player.points},
        {"tili", player.stamina},
        {"maxtili", player.maxStamina()},
        {"friendCount", player.friendLimit()},
        {"packageSize", player.bagSize()},
        {"vipleval", player.vipLevel()},
        {"time", player.world.now()},
        {"drawtime", player.lastFreeDraw},
        {"energytime", player.staminaTime},
        // The rest is for the features to fill in.
        {"guild", 0},
        {"invitation_code", ""},
        {"useinvitation", false},
        {"inviteRewardCount", 0},
        {"firstRecharge", false},
        {"rebateRecharge", 0},
        {"rebateTime", 0},
        {"isBuyVIP", false},
        {"vipMonthDay", 0},
        {"superBuy", 0},
        {"codePack", false},
    });
    // The event holds a reference into the message, so subscribers edit it in place, and they have
    // finished when emit returns. A member no subscriber touches keeps the default above.
    player.emit(event::DescribePlayer{message["data"]});
    return message;
}

} // namespace server
