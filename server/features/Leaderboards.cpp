// The leaderboards: stages cleared, the best combo, and the crystals spent in a week.

#include "server/features/Leaderboards.h"

#include "rules/GameServices.h"
#include "server/features/Friendships.h"
#include "server/features/Stages.h"
#include "server/game/Feature.h"

namespace server {
namespace {

constexpr std::size_t kBoardLength = 100;
constexpr int kDaysInWeek = 7;

struct Scores {
    static constexpr const char* kSection = "scores";
    int combo = 0;
    std::map<int, int> spent; ///< crystals, by the week's first day
    STORED_FIELDS(combo, spent)
};

struct Standing {
    Player* player;
    int score;
};
using Score = std::function<int(Player&)>;

/// Everyone who has scored, the best first; of equals, the older character.
std::vector<Standing> standings(World& world, const Score& scoreOf) {
    std::vector<Standing> board;
    for (Player* player : world.allPlayers()) {
        if (const int score = scoreOf(*player); score > 0)
            board.push_back({player, score});
    }
    std::stable_sort(board.begin(), board.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
    return board;
}

Json::Value boardReply(World& world, const Score& scoreOf) {
    std::vector<Standing> board = standings(world, scoreOf);
    board.resize(std::min(board.size(), kBoardLength));
    int index = 0;
    return ok({{"data", jsonArray(board, [&index](const Standing& standing) {
                    Json::Value entry = playerCardJson(*standing.player);
                    entry["count"] = standing.score;
                    entry["index"] = index++;
                    return entry;
                })}});
}

/// The server's own players spend by their level, and a little differently each week.
int madeUpSpending(const Player& player, int monday) {
    return player.level * (8 + (player.id + monday) % 5) / 5 * 5;
}

Score spentInWeek(int monday) {
    return [monday](Player& player) {
        const std::map<int, int>& spent = player.section<Scores>().spent;
        return player.seeded ? madeUpSpending(player, monday) : spent.contains(monday) ? spent.at(monday) : 0;
    };
}

void countSpending(Player& me, const event::CrystalsSpent& spending) {
    std::map<int, int>& spent = me.section<Scores>().spent;
    const int monday = me.world.firstDayOfWeek();
    spent.erase(spent.begin(), spent.lower_bound(monday - kDaysInWeek));
    spent[monday] += spending.amount;
}

void reportScore(Player& me, GameServicesPage::Id page, int score) {
    me.push(cmd::kReportScore, jsonObject({{"type", page}, {"count", score}}));
}

void countWin(Player& me, const event::BattleWon& won) {
    if (won.firstClear && won.dungeonType == DungeonType::Adventure)
        reportScore(me, GameServicesPage::Stages, stagesCleared(me));
    if (int& best = me.section<Scores>().combo; won.bestCombo > best) {
        best = won.bestCombo;
        reportScore(me, GameServicesPage::Hits, best);
    }
}

void makeUpCombo(Player& player) {
    player.section<Scores>().combo = 3 + player.level / 2 + player.id * 5 % 7;
}

const Feature kFeature([](Registry& on) {
    on.command(cmd::kStageRanking, [](Player& me, const JsonView&) { return boardReply(me.world, stagesCleared); });
    on.command(cmd::kHitsRanking, [](Player& me, const JsonView&) { return boardReply(me.world, bestCombo); });
    on.command(cmd::kCostRanking, [](Player& me, const JsonView&) {
        return boardReply(me.world, spentInWeek(me.world.firstDayOfWeek()));
    });
    on.event<event::BattleWon>(countWin);
    on.event<event::CrystalsSpent>(countSpending);
    on.event<event::PlayerSeeded>([](Player& player, auto) { makeUpCombo(player); });
    on.event<event::VeteranCreated>([](Player& player, auto) { makeUpCombo(player); });
});

} // namespace

int stagesCleared(Player& player) {
    return static_cast<int>(std::ranges::count_if(player.stages, [&player](const auto& stage) {
        return dungeonTypeOf(player.tables, stage.second.chapter) == DungeonType::Adventure;
    }));
}

int bestCombo(Player& player) {
    return player.section<Scores>().combo;
}

int spendingRank(Player& player, int monday) {
    const std::vector<Standing> board = standings(player.world, spentInWeek(monday));
    const auto place = std::ranges::find(board, &player, &Standing::player);
    return place == board.end() ? 0 : static_cast<int>(place - board.begin()) + 1;
}

} // namespace server
