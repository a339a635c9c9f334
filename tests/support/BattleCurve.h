#pragma once

#include "tests/support/BattleBot.h"

namespace test {

/// The difficulty curve of the adventure: how much of its hit points a team keeps through each stage, for three kinds
/// of player. Both its tests and `./check bench` measure it with these.
///
/// The team is what a new account has when the tutorial is over: its evolved starter, the pet of its free summon and
/// the two of its starting kit. Its level is what the game's own rewards give on the way there: the food that one clear
/// of every stage before this one is expected to drop, after the tutorial, shared out among the four. The tutorial's
/// stages are played with what its lessons give: the demonstration team in the first battle, with the gauge that the
/// lesson fills for the boss's wave, and the account's own pets at level 1 after it.
///
/// Before each stage the player hires the guest that the reinforcement list puts first, as a newcomer does: the leader
/// of a stranger near its level, whose leader skill it does not lend, or in the tutorial the pet that the lessons hire.
namespace curve {

enum class Player {
    /// The team of its level, played by the bot's intended style.
    Intended,
    /// The same team, flung anywhere up the field without a skill.
    Careless,
    /// The same pets at level 1, as if nothing had been fed to them, played as intended.
    UnderLevelled,
};
inline constexpr std::array kPlayers{Player::Intended, Player::Careless, Player::UnderLevelled};
std::string nameOf(Player player);

/// The stages of the adventure, in the order that they open.
std::vector<int> adventureStages();
/// The last stage of the chapter, whose boss ends it.
bool endsChapter(int stage);
/// Whether the stage is one of the tutorial's, which a newcomer plays with its own lessons.
bool inTutorial(int stage);

struct Member {
    int templateId;
    int level;
};
/// The team that the player brings to the stage.
std::vector<Member> teamFor(Game& game, int stage, Player player);
/// Makes it the bot's team.
void bringTeam(Game& game, BattleBot& bot, int stage, Player player);
/// Hires the stage's guest through the reinforcement list, and returns it; template 0 when the stage hires nobody.
Member hireGuest(Game& game, int stage);

struct Outcome {
    /// The percentage of the team's hit points that is left at the end: 0 when the team fell.
    int hpLeft = 0;
    /// The turns that it took, as the battle counts them.
    int turns = 0;
    /// The pet that was hired.
    Member guest;
};
/// Plays the stage once with its guest, from a battle seeded by `seed`. The game must be at home.
Outcome play(Game& game, int stage, Player player, std::uint32_t seed);
/// The same, but only what is left of the team's hit points.
int hpLeft(Game& game, int stage, Player player, std::uint32_t seed);

} // namespace curve
} // namespace test
