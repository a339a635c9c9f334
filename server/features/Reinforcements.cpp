// Whose pets a player may take into a battle: the friends', and those of a few strangers of about the same level.

#include "server/features/Friendships.h"
#include "server/features/Hire.h"
#include "server/game/Feature.h"

#include <algorithm>

namespace server {
namespace {

constexpr std::size_t kStrangersOffered = 5;
/// By how many levels chance may move a stranger nearer or further, so that the offer varies.
constexpr int kLevelBlur = 8;

Json::Value candidateJson(const Player& owner, bool isFriend) {
    return jsonObject({{"friendId", owner.id},
                       {"name", owner.name},
                       {"point", hirePoints(isFriend)},
                       {"petId", owner.leader().templateId},
                       {"petObj", petJson(owner, owner.leader())}});
}

std::vector<Player*> pickStrangers(Player& me) {
    std::multimap<int, Player*> byDistance;
    for (Player* other : me.world.allPlayers()) {
        if (other != &me && !areFriends(me, other->id))
            byDistance.emplace(std::abs(other->level - me.level) + me.world.random(0, kLevelBlur), other);
    }
    std::vector<Player*> strangers;
    for (const auto& [distance, other] : byDistance) {
        if (strangers.size() < kStrangersOffered)
            strangers.push_back(other);
    }
    return strangers;
}

Json::Value offerReinforcements(Player& me, const JsonView&) {
    Json::Value friends = jsonArray();
    for (const int id : friendIds(me)) {
        if (const Player* other = me.world.findPlayer(id))
            friends.append(candidateJson(*other, true));
    }
    const auto asStranger = [](const Player* other) { return candidateJson(*other, false); };
    return ok({{"friend", friends}, {"notfriend", jsonArray(pickStrangers(me), asStranger)}});
}

Json::Value hire(Player& me, const JsonView& request) {
    const Player* owner = me.world.findPlayer(request["friendId"].asInt());
    require(owner && owner != &me, "server_notForHire");
    hireReinforcement(me, *owner);
    return ok({{"data", petJson(*owner, owner->leader())}, {"isFriend", areFriends(me, owner->id)}});
}

const Feature kFeature([](Registry& on) {
    on.command(cmd::kReinforcements, offerReinforcements);
    on.command(cmd::kHireReinforcement, hire);
});

} // namespace
} // namespace server
