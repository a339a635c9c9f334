// The leaderboards: stages cleared, the best combo, and the crystals spent in a week.

#include "server/features/Leaderboards.h"

#include "rules/GameServices.h"
#include "server/features/Festival.h"
#include "server/features/Friendships.h"
#include "server/features/Stages.h"
#include "server/game/Feature.h"

namespace server {
namespace {

constexpr std::size_t kBoardLength = 100;

// Holds the one score that must be stored, because a best combo cannot be worked out afterwards.
// The stage score is counted afresh from the player's stages.
struct Scores {
    static constexpr const char* kSection = "scores";
    int combo = 0;
    STORED_FIELDS(combo)
};

// Takes the ranking by value so that it can be cut without touching the caller's. The smaller of
// the two sizes is used because growing a short board would add standings without a player, which
// the loop dereferences. Positions count from 0 in the order of the ranking.
Json::Value boardReply(Ranking board) {
    board.resize(std::min(board.size(), kBoardLength));
    int index = 0;
    return ok({{"data", jsonArray(board, [&index](const Standing& standing) {
                    Json::Value entry = playerCardJson(*standing.player);
                    entry["count"] = standing.score;
                    entry["index"] = index++;
                    return entry;
                })}});
}

void reportScore(Player& me, GameServicesPage::Id page, int score) {
    me.push(cmd::kReportScore, jsonObject({{"type", page}, {"count", score}}));
}

void countWin(Player& me, const event::BattleWon& won) {
    // Only a first clear of an adventure stage can raise the stage score, so other wins do not
    // report it.
    if (won.firstClear && won.dungeonType == DungeonType::Adventure)
        reportScore(me, GameServicesPage::Stages, stagesCleared(me));
    // The reference lets the new best be written straight into the section. An equal combo is
    // neither stored nor reported.
    if (int& best = me.section<Scores>().combo; won.bestCombo > best) {
        best = won.bestCombo;
        reportScore(me, GameServicesPage::Hits, best);
    }
}

// Gives players who have not fought for it a plausible combo that is the same on every run. Level
// 10 with id 3 gives 3 + 5 + 15 % 7 = 9.
void makeUpCombo(Player& player) {
    player.section<Scores>().combo = 3 + player.level / 2 + player.id * 5 % 7;
}

const Feature kFeature([](Registry& on) {
    on.command(cmd::kStageRanking,
               [](Player& me, const JsonView&) { return boardReply(rankPlayers(me.world, stagesCleared)); });
    on.command(cmd::kHitsRanking,
               [](Player& me, const JsonView&) { return boardReply(rankPlayers(me.world, bestCombo)); });
    on.command(cmd::kCostRanking, [](Player& me, const JsonView&) { return boardReply(spendingRanking(me.world)); });
    on.event<event::BattleWon>(countWin);
    on.event<event::PlayerSeeded>([](Player& player, auto) { makeUpCombo(player); });
    on.event<event::VeteranCreated>([](Player& player, auto) { makeUpCombo(player); });
});

} // namespace

// Counts the entries of the player's stages whose chapter is of the adventure type, so stages of
// other dungeon types add nothing.
int stagesCleared(Player& player) {
    return static_cast<int>(std::ranges::count_if(player.stages, [&player](const auto& stage) {
        return isOfType(player.tables, stage.second.chapter, DungeonType::Adventure);
    }));
}

int bestCombo(Player& player) {
    return player.section<Scores>().combo;
}

} // namespace server
