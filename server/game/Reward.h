#pragma once

#include "base/Json.h"

#include <map>
#include <vector>

namespace server {

/// A bundle of things to give: `me.grant({.coins = 500, .pets = {240}})`.
struct Reward {
    int stamina = 0, coins = 0, crystals = 0, points = 0;
    std::vector<int> pets;        ///< template ids
    std::map<int, int> materials; ///< counts by id
    std::map<int, int> tickets;   ///< counts by number

    /// Reads the form that toJson() writes, which is also how tables hold a reward.
    static Reward fromJson(const JsonView& row);
    /// The form of the reward tables: "tili", "money", "gold", "point", and the lists "pet", "stuff" and "tickets".
    [[nodiscard]] Json::Value toJson() const;
    /// The form that tells the player what was received: one amount a kind, stamina being "energy".
    [[nodiscard]] Json::Value summary() const;

    [[nodiscard]] bool empty() const { return *this == Reward(); }
    Reward& operator+=(const Reward& other);
    bool operator==(const Reward&) const = default;
};

} // namespace server
