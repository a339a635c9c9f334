#pragma once

namespace server {

class Player;

/// The score of the stage board: how many adventure stages the player has won.
int stagesCleared(Player& player);
/// The score of the hits board.
int bestCombo(Player& player);

/// The player's place, from 1, among those who spent crystals in the week that began on that day; 0 without any. Only
/// this week and the one before are remembered.
int spendingRank(Player& player, int monday);

} // namespace server
