#pragma once

namespace server {

class Player;

/// The score of the stage board: how many adventure stages the player has won.
int stagesCleared(Player& player);
/// The score of the hits board.
int bestCombo(Player& player);

} // namespace server
