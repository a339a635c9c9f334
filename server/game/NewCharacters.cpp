/*
 * Creates characters and equips them from rows of the tables. The public functions all go through
 * createWithKit, which checks the request, adds the player, hands out the starter and the kit and
 * then emits CharacterCreated. Veterans and seeded players get their further fields and a second
 * event after that. The caller provides the World, and with it the transaction in which all this
 * happens.
 */
#include "server/game/NewCharacters.h"

#include "base/Utf8.h"
#include "rules/TimeUnits.h"
#include "server/game/Events.h"
#include "server/game/Replies.h"

#include <algorithm>

namespace server {
namespace {

constexpr std::size_t kMaxNameLength = 10;
// Indexed by profession less one: profession 2 starts with template 5.
constexpr std::array kStarterOfProfession = {1, 5, 9};

bool isFitName(const std::string& name) {
    // The parameter is unsigned because bytes of multi-byte characters are 0x80 and above. As a
    // signed char they would be negative, count as less than a space and make such names unfit.
    const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7F; };
    return name.find_first_not_of(' ') != std::string::npos && utf8::isValid(name) &&
           utf8::length(name) <= kMaxNameLength && std::none_of(name.begin(), name.end(), isControl);
}

// Tries the random name as it is, then with 2, 3 and so on behind it. The cut is made from the
// wanted name each time, so numbers do not pile up: a taken "Abcdefghij" becomes "Abcdefghi2", and
// at 10 it is "Abcdefgh10", still ten characters. An empty table name ends up as "2" or the next
// free number.
std::string freeName(World& world) {
    const std::string wanted = world.tables().getConfigOfRandName(world.random(0, 1'000'000));
    std::string name = wanted;
    for (int number = 2; name.empty() || world.findPlayer(name); ++number) {
        const std::string suffix = std::to_string(number);
        name = utf8::cutToLength(wanted, kMaxNameLength - suffix.size()) + suffix;
    }
    return name;
}

/// The row of "starting_kits" for that kind of character.
JsonView startingKit(const Tables& tables, std::string_view kind) {
    for (const JsonView& row : tables.tableRows("starting_kits")) {
        if (row["kind"].asString() == kind)
            return row;
    }
    return {};
}

/// Clears the first adventure stages. Every third lacks a star, and the rewards of all but the last few are claimed.
void clearStages(Player& player, int count) {
    constexpr int kUnclaimed = 3;
    for (const auto* chapter : player.tables.getZhangJieInfoDict()) {
        const auto* stages = player.tables.getConfigOftb_zhanyi(chapter->id);
        if (chapter->type != DungeonType::Adventure || !stages)
            continue;
        for (const auto* stage : *stages) {
            // The count runs on across chapters. For 5 stages it is 4, 3, 2, 1, 0 inside the loop,
            // so the first two are marked claimed and the last three are not.
            if (--count < 0)
                return;
            // Uses the number of stages already cleared: at 0 and 1 the result is perfect, at 2 it
            // is not, and so on in threes. A stage that is not perfect is left unclaimed too.
            const bool perfect = player.stages.size() % 3 != 2;
            player.stages[stage->id] = {chapter->id, {1, 1, perfect ? 1 : 0}, perfect && count >= kUnclaimed};
        }
    }
}

/// Gives what a row of "starting_kits" or "seeded_players" lists.
void equip(Player& player, const JsonView& kit) {
    player.level = std::max(player.level, kit["level"].asInt());
    player.exp += kit["exp"].asInt();
    player.recharged += kit["recharged"].asInt();
    player.extraBagSlots += kit["bagSlots"].asInt();
    // Has to follow the level, on which the maximum depends, and precede the grant, whose stamina
    // comes on top.
    player.stamina = player.maxStamina();
    player.grant(Reward::fromJson(kit));
    for (const JsonView entry : kit["pets"]) {
        Pet& pet = player.addPet(entry["id"].asInt());
        // The inner max keeps the upper bound at 1 or more, as std::clamp requires, even for a
        // template whose maxlv is 0.
        pet.level = std::clamp(entry["level"].asInt(), 1, std::max(player.templateOf(pet).maxlv, 1));
        pet.locked = entry["locked"].asBool();
        // Positions count from 1 over all teams in a row. One outside the list makes at() throw,
        // which ends the creation.
        for (const int position : entry["positions"].asInts())
            player.teams.at(position - 1) = pet.id;
    }
    clearStages(player, kit["stages"].asInt());
}

Player& createWithKit(World& world, const std::string& name, int profession, const JsonView& kit) {
    require(profession >= 1 && profession <= std::ssize(kStarterOfProfession));
    require(isFitName(name), "server_nameUnfit");
    require(!world.findPlayer(name), "server_nameTaken");

    Player& player = world.addPlayer(name);
    player.profession = profession;
    player.createdAt = player.staminaTime = world.now();
    const int starter = player.addPet(kStarterOfProfession[profession - 1]).id;
    // The starter takes the first place of every team. The kit is applied afterwards, so its own
    // positions can replace it there.
    for (std::size_t leaderPlace = 0; leaderPlace < player.teams.size(); leaderPlace += kTeamSize)
        player.teams[leaderPlace] = starter;
    equip(player, kit);
    player.emit(event::CharacterCreated{});
    return player;
}

} // namespace

Player& createCharacter(World& world, const std::string& name, int profession) {
    return createWithKit(world, name, profession, startingKit(world.tables(), "new"));
}

Player& createVeteran(World& world, const std::string& name) {
    Player& player =
        createWithKit(world, name.empty() ? freeName(world) : name, 1, startingKit(world.tables(), "veteran"));
    // Set before the event, so that subscribers already see a player who is past the tutorial.
    player.guideStep = kTutorialOver;
    player.emit(event::VeteranCreated{});
    return player;
}

void seedPlayers(World& world) {
    for (const JsonView& row : world.tables().tableRows("seeded_players")) {
        Player& player = createWithKit(world, row["name"].asString(), row["profession"].asInt(), row);
        player.seeded = true;
        player.guideStep = kTutorialOver;
        player.lastLogin = world.now() - row["hoursAway"].asInt() * kSecondsPerHour;
    }
    // A second loop, because subscribers may need to find the other seeded players, and these are
    // complete only now.
    for (Player* player : world.allPlayers())
        player->emit(event::PlayerSeeded{});
}

} // namespace server
