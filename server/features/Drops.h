#pragma once

#include "server/game/Player.h"

#include <optional>

namespace server {

/// What one monster of a wave leaves behind: a pet, a material or coins.
struct Drop {
    int monsterId = 0;
    int petTemplate = 0, material = 0, coins = 0;

    [[nodiscard]] Json::Value toJson() const;
    [[nodiscard]] Reward reward() const;
};

/// Throws the dice for a stage's wave, counted from 0.
std::optional<Drop> rollDrop(Player& me, const tb_zhanyi_ItemData& stage, int waveIndex);

} // namespace server
