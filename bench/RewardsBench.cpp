/*
 * Times the opening of the reward, achievement and leaderboard screens, and the scrolling of a
 * long leaderboard against a short one. Replies are built here as JSON and handed straight to the
 * services and layers that take them, so no server runs. Opening picks a row of kScreens by the
 * benchmark's argument and lets HubStage time its factory, after the reward service has been
 * filled. Scrolling moves two boards of different lengths over the same distance and reports the
 * ratio.
 */
#include "achievement/Achievement.h"
#include "achievement/AchievementCnt.h"
#include "achievement/Leaderboard.h"
#include "bench/HubStage.h"
#include "lingqujiangli/SignInPopups.h"
#include "lingqujiangli/TaskTab.h"
#include "lingqujiangli/VIPReward.h"
#include "lingqujiangli/actionMain.h"
#include "lingqujiangli/older/GoalPanels.h"
#include "lingqujiangli/older/SignInPanels.h"
#include "lingqujiangli/older/google.h"
#include "lingqujiangli/older/reward_main.h"

namespace bench {
namespace {

constexpr int kLongBoard = 1000;
constexpr int kShortBoard = 20;
constexpr int kFullBoard = 100;
// At kPointsATick a frame this makes 70 frames, the same number for either board, so that only
// their lengths differ.
constexpr int kSweep = 1400;
constexpr int kPointsATick = 20;

// Wraps the data in the envelope of a successful reply.
Reply replyWith(const Json::Value& data) {
    return Reply(jsonObject({{"result", true}, {"data", data}}));
}

/// Gives the reward service what the local server would.
void fillService() {
    // Groups the rows by type: types 1, 2, 1 become two entries, the first with two rows. A type
    // seen for the first time starts as a null value, which append turns into an array.
    std::map<int, Json::Value> tables;
    for (const JsonView& row : gameData().tableRows("sign_in_rewards"))
        tables[row["type"].asInt()].append(row.raw());
    rewards().rec_10031(replyWith(jsonArray(tables, [](const auto& table) {
        return jsonObject({{"type", table.first}, {"resultValue", table.second}});
    })));
    // A task is sent with its id and nothing else.
    const auto task = [](const JsonView& row) { return jsonObject({{"taskID", row["id"].asInt()}}); };
    rewards().targetTasks().receiveList(replyWith(jsonArray({jsonArray(gameData().tableRows("tb_target"), task)})));
}

// Counts fall from kLongBoard by one a row, so the entries are already in order and stay positive
// for a length up to kLongBoard. Pet ids are unique, while the templates repeat after 50: index 49
// gets template 50 and index 50 gets 1 again.
Reply boardReply(int length) {
    Json::Value entries = jsonArray();
    for (int index = 0; index < length; ++index) {
        const Json::Value pet = jsonObject({{"chaid", index + 1}, {"tempid", 1 + index % 50}, {"skilllv", 1}});
        entries.append(jsonObject({{"nickname", "Player " + std::to_string(index)},
                                   {"id", index + 1},
                                   {"count", kLongBoard - index},
                                   {"index", index},
                                   {"petInfo", pet}}));
    }
    return replyWith(entries);
}

// Feeds the reply to the layer directly, so the board is returned with its entries already
// received.
StageRanking* makeBoard(const Reply& reply) {
    StageRanking* board = StageRanking::create();
    board->layer()->receiveStageRanking(reply);
    return board;
}

// The reply is built on the first call and kept, so that later openings pay for the board but not
// for making 100 entries.
eng::Node* fullBoard() {
    static const Reply kReply = boardReply(kFullBoard);
    return makeBoard(kReply);
}

// The reply is handed over within the factory, so that receiving it counts as part of opening the
// screen.
eng::Node* vipGifts() {
    VIPReward* screen = VIPReward::create();
    screen->layer()->rec_10043(replyWith(0));
    return screen;
}

// An empty list is received: no achievement has any progress sent for it.
eng::Node* achievements() {
    Achievement* screen = Achievement::create();
    screen->layer()->receiveAchievement(replyWith(jsonArray()));
    return screen;
}

// The benchmark's argument is an index into this list. The run in the window names its screen by
// position, 0, so a new row belongs at the end or that argument has to change too.
const std::pair<const char*, std::function<eng::Node*()>> kScreens[] = {
    {"the activity hub", actionMain::create},
    {"a tab of tasks", actionAim::create},
    {"the weekly sign-in", weekSignAward::create},
    {"the monthly sign-in", monthSignAward::create},
    {"the VIP gifts", vipGifts},
    {"the achievements", achievements},
    {"an achievement's card", AchievementCnt::create},
    {"a leaderboard of 100", fullBoard},
    {"the older reward hub", reward_main::create},
    {"the older weekly gift", reward_sign::create},
    {"the older level rewards", reward_lvUp::create},
    {"the older calendar", reward_month::create},
    {"the older game services", google::create},
};

// The service is filled before the opening is timed, so its own work stays out of the figure.
void openRewardScreens(benchmark::State& state, Drawn drawn) {
    HubStage stage(drawn);
    fillService();
    const auto& screen = kScreens[state.range(0)];
    stage.reportOpening(state, screen.first, screen.second);
}
BENCHMARK_CAPTURE(openRewardScreens, small, Drawn::Small)
    ->DenseRange(0, std::size(kScreens) - 1)
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);
// The heaviest of them.
BENCHMARK_CAPTURE(openRewardScreens, window, Drawn::InWindow)->Arg(0)->Iterations(50)->Unit(benchmark::kMillisecond);

// Derives from HubStage to reach `stage_` and draw the frames of a sweep itself.
class BoardStage : public HubStage {
public:
    /// Scrolls down through the first rows, a frame at a time.
    void sweep(StageRanking* board) {
        show(board);
        eng::TableView* table = board->layer()->list()->table();
        for (int distance = 0; distance < kSweep; distance += kPointsATick) {
            // Counted from the start offset each time, not from where the table stands, so that a
            // sweep covers the same rows whatever the one before left behind.
            table->setOffset(table->startOffset() + eng::Vec2(0, distance));
            stage_.frame();
        }
    }
};

void scrollLeaderboard(benchmark::State& state) {
    BoardStage stage;
    // The references hold both boards for the whole run, whichever of them is on show.
    const eng::Ref<StageRanking> few = makeBoard(boardReply(kShortBoard));
    const eng::Ref<StageRanking> many = makeBoard(boardReply(kLongBoard));
    const auto sweep = [&stage](StageRanking* board) { return [&stage, board] { stage.sweep(board); }; };
    // The long board comes first, so 1 would mean that length costs nothing.
    report("Scrolling a leaderboard of 1,000, to one of 20", ratio(state, sweep(many), sweep(few)), 1.2, "x");
}
BENCHMARK(scrollLeaderboard)->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
