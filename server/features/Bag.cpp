// The player's pets, teams and materials.

#include "server/game/Feature.h"

namespace server {
namespace {

// The reply takes at most kPetsPerMessage pets, and the rest follow as change messages. If the
// limit were 100, a bag of 250 would put 100 in the reply and 150 in the messages.
Json::Value petList(Player& me, const JsonView&) {
    std::vector<Json::Value> pets;
    for (const auto& [id, pet] : me.pets)
        pets.push_back(petJson(me, pet));

    // The spans only view the vector, so it must not grow or go away while they are in use.
    const std::span<const Json::Value> all = pets;
    const auto inReply = all.first(std::min(all.size(), kPetsPerMessage));
    for (Json::Value& rest : petChangeMessages(all.subspan(inReply.size())))
        me.pushAfterReply(cmd::kPetsChanged, std::move(rest));
    return okData({{"petlist", jsonArray(inReply)}});
}

// Flips the state instead of setting it, so the same request sent twice leaves the pet as it was.
Json::Value toggleLock(Player& me, const JsonView& request) {
    Pet& pet = me.pet(request["petId"].asInt());
    pet.locked = !pet.locked;
    return ok();
}

Json::Value materialList(Player& me, const JsonView&) {
    return materialsMessage(me);
}

Json::Value teamList(Player& me, const JsonView&) {
    Json::Value matrix = jsonArray();
    for (int place = 0; place < std::ssize(me.teams); ++place) {
        // Empty places and pets that the player no longer has are left out. Positions count from 1
        // and run on through all teams.
        if (me.pets.contains(me.teams[place]))
            matrix.append(jsonObject({{"pos", place + 1}, {"chaid", me.teams[place]}}));
    }
    return okData({{"teamIndex", me.teamIndex}, {"matrix", matrix}});
}

// The first member is the leader and must be present. The other places may be empty, but a pet may
// stand only once in a team; it may still belong to several teams.
void checkTeam(std::span<const int> members) {
    require(members.front() != 0, "server_teamNeedsLeader");
    for (const int petId : members)
        require(petId == 0 || std::count(members.begin(), members.end(), petId) == 1);
}

Json::Value saveTeams(Player& me, const JsonView& request) {
    me.teamIndex = request["teamIndex"].asInt();
    require(me.teamIndex >= 1 && me.teamIndex <= kTeamCount);
    for (const JsonView change : request["petPosList"]) {
        const int petId = change[0].asInt();
        const int position = change[1].asInt();
        // Positions span all teams: if a team had 5 places, position 7 would be the second place
        // of the second team.
        require(position >= 1 && position <= std::ssize(me.teams));
        me.teams[position - 1] = petId == 0 ? 0 : me.pet(petId).id;
    }
    // Checked only after all changes are in, so two members can swap places although the team
    // holds one of them twice in between.
    for (std::size_t first = 0; first < me.teams.size(); first += kTeamSize)
        checkTeam(std::span(me.teams).subspan(first, kTeamSize));
    return ok();
}

/// Both lists are whole, so they also make up for the pushes that were lost.
void resendBag(Player& me, const event::Reconnected&) {
    me.push(cmd::kPetList, petList(me, {}));
    me.push(cmd::kMaterials, materialsMessage(me));
}

const Feature kFeature([](Registry& on) {
    on.command(cmd::kPetList, petList);
    on.command(cmd::kLockPet, toggleLock);
    on.command(cmd::kMaterials, materialList);
    on.command(cmd::kTeams, teamList);
    on.command(cmd::kSaveTeams, saveTeams);
    on.event<event::Reconnected>(resendBag);
});

} // namespace
} // namespace server
