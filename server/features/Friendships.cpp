// Friends, and the requests to become one. The client asks for its list once, so every change is pushed.

#include "server/features/Friendships.h"

#include "rules/Milestones.h"
#include "rules/TimeUnits.h"
#include "server/features/Mail.h"
#include "server/game/Feature.h"

#include <algorithm>
#include <cstdlib>

namespace server {
namespace {

constexpr int kFriend = 1;
constexpr int kRequest = 2;
constexpr int kRefuse = 1;
constexpr int kAccept = 2;
constexpr std::size_t kMostRequests = 99;
constexpr std::size_t kVeteranFriends = 8;
constexpr std::size_t kSeededRequests = 3;

struct Friendships {
    static constexpr const char* kSection = "friends";
    std::set<int> friends;
    std::vector<int> requests; ///< from others, the oldest first
    bool introduced = false;   ///< seeded players have come forward
    STORED_FIELDS(friends, requests, introduced)
};

Friendships& circleOf(Player& player) {
    return player.section<Friendships>();
}

bool isAskedBy(Player& player, const Player& other) {
    return std::ranges::count(circleOf(player).requests, other.id) > 0;
}

bool hasRoom(Player& player) {
    return player.seeded || std::ssize(circleOf(player).friends) < player.friendLimit();
}

/// The key of the text that tells whose list is full; null when both have room.
const char* lackOfRoom(Player& me, Player& other) {
    if (!hasRoom(me))
        return "server_friendsFull";
    return hasRoom(other) ? nullptr : "server_theirFriendsFull";
}

Json::Value friendList(Player& me, const JsonView& = {}) {
    Json::Value list = jsonArray();
    const auto append = [&](const auto& ids, int friendType) {
        for (const int id : ids) {
            if (const Player* other = me.world.findPlayer(id))
                list.append(playerCardJson(*other))["friendType"] = friendType;
        }
    };
    append(circleOf(me).friends, kFriend);
    append(circleOf(me).requests, kRequest);
    return ok({{"data", list}});
}

void pushList(Player& player) {
    if (player.world.isOnline(player.id))
        player.push(cmd::kFriendList, friendList(player));
}

void befriend(Player& one, Player& other) {
    for (const auto& [player, partner] : {std::pair(&one, &other), std::pair(&other, &one)}) {
        Friendships& circle = circleOf(*player);
        std::erase(circle.requests, partner->id);
        circle.friends.insert(partner->id);
        player->emit(event::FriendAdded{partner->id, static_cast<int>(circle.friends.size())});
        pushList(*player);
    }
}

Json::Value search(Player& me, const JsonView& request) {
    const Player& found = required(me.world.findPlayer(request["friendId"].asInt()), "no_exist_user");
    return ok({{"data", playerCardJson(found)}});
}

/// Returns the key of the text that tells what came of it.
const char* ask(Player& me, Player* other) {
    if (!other)
        return "no_exist_user";
    if (other == &me)
        return "server_friendIsYou";
    if (areFriends(me, other->id))
        return "server_friendAlready";
    if (const char* obstacle = lackOfRoom(me, *other))
        return obstacle;
    // A request crossing theirs is an answer; a seeded player, never online to answer, accepts at once.
    if (isAskedBy(me, *other)) {
        befriend(me, *other);
        return "server_friendAdded";
    }
    if (other->seeded) {
        befriend(me, *other);
        return "server_friendAccepted";
    }
    if (isAskedBy(*other, me))
        return "server_friendAskedAlready";
    if (circleOf(*other).requests.size() >= kMostRequests)
        return "server_theirRequestsFull";
    circleOf(*other).requests.push_back(me.id);
    pushList(*other);
    return "server_friendAsked";
}

/// Always a success, as the client shows "messge" (so spelt) of no other reply.
Json::Value addFriend(Player& me, const JsonView& request) {
    return ok({{"messge", ask(me, me.world.findPlayer(request["friendId"].asInt()))}});
}

Json::Value answerRequest(Player& me, const JsonView& request) {
    Player& other = required(me.world.findPlayer(request["friendId"].asInt()));
    const int answer = request["type"].asInt();
    require(isAskedBy(me, other) && (answer == kAccept || answer == kRefuse));
    if (answer == kAccept) {
        if (const char* obstacle = lackOfRoom(me, other)) {
            // The client shows no message of this command's replies, but that of any add-friend reply.
            me.pushAfterReply(cmd::kAddFriend, ok({{"messge", obstacle}}));
            return failure(obstacle);
        }
        befriend(me, other);
    }
    std::erase(circleOf(me).requests, other.id);
    return ok({{"friendId", other.id}});
}

Json::Value deleteFriend(Player& me, const JsonView& request) {
    Player& other = required(me.world.findPlayer(request["friendId"].asInt()));
    // No refusal for one who is no friend: the other side may have ended it a moment ago.
    circleOf(me).friends.erase(other.id);
    if (circleOf(other).friends.erase(me.id) > 0)
        pushList(other);
    return ok({{"friendid", other.id}});
}

/// Every other seeded player comes forward, those nearest to the player's level first: some as friends, the next ones
/// with a request. A friend lends its leader's skill, and a newcomer befriended by the strongest would be carried
/// through the adventure.
std::vector<Player*> introduce(Player& me, std::size_t friends) {
    std::vector<Player*> befriended;
    if (std::exchange(circleOf(me).introduced, true))
        return befriended;
    std::vector<Player*> others = me.world.allPlayers();
    std::ranges::stable_sort(others, {}, [&me](const Player* other) { return std::abs(other->level - me.level); });
    for (Player* other : others) {
        if (!other->seeded || other->id % 2 != 0 || areFriends(me, other->id))
            continue;
        if (befriended.size() < friends)
            befriend(me, *befriended.emplace_back(other));
        else if (circleOf(me).requests.size() < kSeededRequests)
            circleOf(me).requests.push_back(other->id);
    }
    pushList(me);
    return befriended;
}

void giveVeteranCompany(Player& me, const event::VeteranCreated&) {
    const std::vector<std::pair<int, const char*>> lettersByHoursAgo = {
        {50, "Thanks for lending me your leader! We beat the boss on the very last shot."},
        {9, "你好！一起去冒险吧！"},
        {3, "Have you tried bouncing between a boss and the wall? The hits pile up in no time."},
    };
    const std::vector<Player*> friends = introduce(me, kVeteranFriends);
    for (std::size_t i = 0; i < std::min(lettersByHoursAgo.size(), friends.size()); ++i) {
        const auto& [hours, text] = lettersByHoursAgo[i];
        sendFriendMail(me, *friends[i], text, me.world.now() - hours * kSecondsPerHour);
    }
}

const Feature kFeature([](Registry& on) {
    on.command(cmd::kFriendList, friendList);
    on.command(cmd::kSearchPlayer, search);
    on.command(cmd::kAddFriend, addFriend);
    on.command(cmd::kAnswerFriendRequest, answerRequest);
    on.command(cmd::kDeleteFriend, deleteFriend);
    on.event<event::Reconnected>([](Player& me, auto) { pushList(me); });
    on.event<event::VeteranCreated>(giveVeteranCompany);
    on.event<event::GuideStepReached>([](Player& me, const event::GuideStepReached& reached) {
        if (reached.step == milestone::kMainTutorialOver)
            introduce(me, 0);
    });
});

} // namespace

const std::set<int>& friendIds(Player& player) {
    return circleOf(player).friends;
}

bool areFriends(Player& player, int otherId) {
    return friendIds(player).contains(otherId);
}

Json::Value playerCardJson(const Player& player) {
    return jsonObject({
        {"id", player.id},
        {"nickname", player.name},
        {"level", player.level},
        {"time", player.lastLogin},
        {"petInfo", petJson(player, player.leader())},
    });
}

} // namespace server
