/*
 * Gives one transaction its view of players and shared records, and writes back what differs at
 * its end. A character is loaded once, beside a copy of its first state and its stored text, and
 * later lookups return the same object. finish() compares each loaded player with those copies,
 * queues the pushes, saves what changed and moves the outbox out, so it has to come last.
 */
#include "server/game/World.h"

#include "base/Commands.h"
#include "server/game/Messages.h"
#include "server/game/Realm.h"

namespace server {
namespace {

constexpr int kFirstCharacterId = 100001;

struct Counters {
    static constexpr const char* kSection = "counters";
    std::map<std::string, int> issued;
    STORED_FIELDS(issued)
};

// `known` starts as the collection from before the transaction and grows along the way. Of two new
// pets with the same uncollected template, the first gets "newCollect" 1 and the second 0.
void pushPetChanges(Player& player, const Character& before) {
    std::set<int> known = before.collection;
    std::vector<Json::Value> changed;
    for (const auto& [id, pet] : player.pets) {
        const auto old = before.pets.find(id);
        if (old != before.pets.end() && old->second == pet)
            continue;
        changed.push_back(petJson(player, pet));
        changed.back()["newCollect"] = known.insert(pet.templateId).second ? 1 : 0;
    }
    std::vector<int> removed;
    for (const auto& [id, pet] : before.pets) {
        if (!player.pets.contains(id))
            removed.push_back(id);
    }
    for (Json::Value& message : petChangeMessages(changed, removed))
        player.push(cmd::kPetsChanged, std::move(message));
}

} // namespace

World::World(Realm& realm) : realm_(realm), now_(realm.now()) {}

const Tables& World::tables() const {
    return realm_.tables();
}

// With an offset of 3600, time 82800 gives (82800 + 3600) / 86400, which is day 1.
int World::dayOf(Time time) const {
    return static_cast<int>((time + realm_.utcOffset()) / kSecondsPerDay);
}

Time World::startOfDay(int day) const {
    return day * kSecondsPerDay - realm_.utcOffset();
}

// Day 0 lies three days after a Monday. For day 10, a Sunday, (10 + 3) % 7 is 6, and 10 - 6 gives
// day 4, the Monday.
int World::firstDayOfWeek() const {
    constexpr int kDaysFromMondayToThursday = 3;
    return today() - (today() + kDaysFromMondayToThursday) % 7;
}

// The distribution needs a range that is not reversed, so random(1, 0) is treated as random(1, 1).
int World::random(int least, int most) {
    return std::uniform_int_distribution(least, std::max(least, most))(realm_.random());
}

Player* World::findPlayer(int id) {
    if (const auto found = loaded_.find(id); found != loaded_.end())
        return &found->second.player;
    auto text = realm_.store().loadCharacter(id);
    if (!text)
        return nullptr;

    Character character;
    fromStored(parseJson(*text), character);
    if (character.id != id)
        throw std::runtime_error("the record of character " + std::to_string(id) + " is damaged");
    // Map nodes do not move, so the pointers given out stay valid while more players are loaded.
    Loaded& loaded = loaded_.try_emplace(id, *this, character).first->second;
    loaded.savedText = std::move(*text);
    // Taken before stamina regenerates, so that whatever regeneration alters in this message
    // counts as a change.
    if (isOnline(id))
        loaded.infoBefore = playerInfoMessage(loaded.player);
    loaded.player.regenerateStamina();
    loaded.hadFullStamina = loaded.player.stamina >= loaded.player.maxStamina();
    return &loaded.player;
}

Player* World::findPlayer(std::string_view name) {
    return findPlayer(realm_.store().findCharacter(name));
}

std::vector<Player*> World::allPlayers() {
    std::vector<Player*> players;
    for (const int id : realm_.store().characterIds())
        players.push_back(findPlayer(id));
    return players;
}

bool World::isOnline(int id) const {
    return realm_.isOnline(id);
}

Player& World::addPlayer(const std::string& name) {
    const int id = nextId("character", kFirstCharacterId);
    // Saved at once, so that the rest of the transaction finds it in lists and by name.
    realm_.store().saveCharacter(id, name, writeJson(toStored(Character{.id = id, .name = name})));
    return *findPlayer(id);
}

Sections& World::shared() {
    if (!shared_) {
        sharedText_ = realm_.store().loadShared();
        shared_ = Sections::fromJson(parseJson(sharedText_));
    }
    return *shared_;
}

// The counter holds only how many were issued, and `first` is added on each call, so a series
// needs the same `first` every time. Characters get 100001, then 100002.
int World::nextId(const std::string& series, int first) {
    return first + section<Counters>().issued[series]++;
}

void World::pushToEveryone(int command, Json::Value body) {
    outbox_.beforeReply.push_back({Outbox::kEveryone, command, std::move(body)});
}

void World::pushChanges(Loaded& loaded) {
    Player& player = loaded.player;
    pushPetChanges(player, loaded.before);
    if (player.materials != loaded.before.materials) {
        // The client keeps the count of a material that is not listed, so one that has gone is listed as 0.
        for (const auto& [id, count] : loaded.before.materials)
            player.materials.try_emplace(id, 0);
        player.push(cmd::kMaterials, materialsMessage(player));
    }
    if (Json::Value info = playerInfoMessage(player); info != *loaded.infoBefore)
        player.push(cmd::kPlayerInfo, std::move(info));
}

Outbox World::finish() {
    for (auto& [id, loaded] : loaded_) {
        Player& player = loaded.player;
        // Only a drop from full sets the time. A player who was already below the maximum keeps
        // the earlier one.
        if (loaded.hadFullStamina && player.stamina < player.maxStamina())
            player.staminaTime = now_;
        // Templates are only added, so one stays collected after its pet has gone. The push for
        // new pets compares with the earlier copy and is not affected.
        for (const auto& [petId, pet] : player.pets)
            player.collection.insert(pet.templateId);
        if (loaded.infoBefore)
            pushChanges(loaded);
        // Players who were merely looked up produce the same text and cost no write, which matters
        // after allPlayers().
        if (const std::string text = writeJson(toStored<Character>(player)); text != loaded.savedText)
            realm_.store().saveCharacter(id, player.name, text);
    }
    if (shared_) {
        if (const std::string text = writeJson(shared_->toJson()); text != sharedText_)
            realm_.store().saveShared(text);
    }
    return std::move(outbox_);
}

} // namespace server
