/*
 * Converts bundles of rewards to and from JSON and adds them up. Materials and tickets are maps in
 * memory but lists of small objects in JSON; one pair of helpers serves both, told apart by the
 * key names passed in. A new kind of reward has to be added to the reading, both ways of writing
 * and the sum alike, or it is lost on one of those paths.
 */
#include "server/game/Reward.h"

namespace server {
namespace {

struct CountKeys {
    const char* id;
    const char* count;
};

constexpr CountKeys kMaterialKeys = {"stuffID", "stuffCount"};
constexpr CountKeys kTicketKeys = {"ticketsID", "ticketsCount"};

// Entries that repeat an id are summed: counts of 2 and 3 for id 7 become one entry of 5.
std::map<int, int> readCounts(const JsonView& list, CountKeys keys) {
    std::map<int, int> counts;
    for (const JsonView entry : list)
        counts[entry[keys.id].asInt()] += entry[keys.count].asInt();
    return counts;
}

Json::Value writeCounts(const std::map<int, int>& counts, CountKeys keys) {
    return jsonArray(counts, [&](auto entry) {
        return jsonObject({{keys.id, entry.first}, {keys.count, entry.second}});
    });
}

int total(const std::map<int, int>& counts) {
    int sum = 0;
    for (const auto& [id, count] : counts)
        sum += count;
    return sum;
}

} // namespace

Reward Reward::fromJson(const JsonView& row) {
    return {
        .stamina = row["tili"].asInt(),
        .coins = row["money"].asInt(),
        .crystals = row["gold"].asInt(),
        .points = row["point"].asInt(),
        .pets = row["pet"].asInts(),
        .materials = readCounts(row["stuff"], kMaterialKeys),
        .tickets = readCounts(row["tickets"], kTicketKeys),
    };
}

Json::Value Reward::toJson() const {
    return jsonObject({
        {"tili", stamina},
        {"money", coins},
        {"gold", crystals},
        {"point", points},
        {"pet", jsonArray(pets)},
        {"stuff", writeCounts(materials, kMaterialKeys)},
        {"tickets", writeCounts(tickets, kTicketKeys)},
    });
}

// Ids are dropped here: pets {240, 240} give 2, and materials {1: 5, 2: 3} give 8.
Json::Value Reward::summary() const {
    return jsonObject({
        {"energy", stamina},
        {"money", coins},
        {"gold", crystals},
        {"point", points},
        {"pet", static_cast<int>(pets.size())},
        {"stuff", total(materials)},
        {"tickets", total(tickets)},
    });
}

Reward& Reward::operator+=(const Reward& other) {
    stamina += other.stamina;
    coins += other.coins;
    crystals += other.crystals;
    points += other.points;
    pets.insert(pets.end(), other.pets.begin(), other.pets.end());
    // An id not yet in the map starts at 0.
    for (const auto& [id, count] : other.materials)
        materials[id] += count;
    for (const auto& [number, count] : other.tickets)
        tickets[number] += count;
    return *this;
}

} // namespace server
