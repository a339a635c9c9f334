/*
 * Times the opening of the shop and event screens together with the arrival of the reply that
 * fills them. Replies are made up by replyTo and dispatched through the SocketManager as if they
 * had come from the server. The shop menu is shown and given the item shops' lists once
 * beforehand; after that each timed opening makes its screen and then dispatches that screen's
 * reply.
 */
#include "bench/HubStage.h"
#include "bench/Replies.h"
#include "net/Requests.h"
#include "zhujiemian/ScreenTable.h"

namespace bench {
namespace {

struct Measured {
    HubScreen screen;
    const char* name;
    /// The command whose reply fills the screen, if any.
    int command = 0;
};

// The benchmark's argument is an index into this list. The runs in the window name positions 10
// and 12, the summon event and the fortune cat, so inserting a row above them would silently
// measure other screens.
const Measured kScreens[] = {
    {HubScreen::Shops, "the shop menu"},
    {HubScreen::CoinShop, "the coin shop"},
    {HubScreen::ExperienceShop, "the snack shop"},
    {HubScreen::EvolutionShop, "the material shop"},
    {HubScreen::LimitedShop, "the limited offers"},
    {HubScreen::TicketShop, "the ticket shop", cmd::kTicketShop},
    {HubScreen::CrystalShop, "the crystal shop", cmd::kCrystalShop},
    {HubScreen::MonthCard, "the monthly card", cmd::kMonthCardInfo},
    {HubScreen::SpecialOffer, "the one-time offer"},
    {HubScreen::Events, "the list of events"},
    {HubScreen::SummonEvent, "the summon event", cmd::kSummonEventInfo},
    {HubScreen::EggSmashing, "egg smashing", cmd::kEggInfo},
    {HubScreen::FortuneCat, "the fortune cat", cmd::kFortuneCatInfo},
    {HubScreen::SpendingRankRewards, "the ranking prizes", cmd::kCostRankRewardInfo},
    {HubScreen::RechargeRewards, "the recharge rewards", cmd::kCumulativeRechargeInfo},
    {HubScreen::DailySpending, "the daily spending targets", cmd::kDailyPayInfo},
    {HubScreen::DailyRecharge, "the daily recharge targets", cmd::kDailyRechargeInfo},
};

// Replies come in three shapes: four lists for the item shops, the event object for a range of
// commands, and a plain list of rows for the rest. The range goes by number, so a command numbered
// between its two ends gets the event object as well.
GameFrame replyTo(int command) {
    Json::Value data = replyRows();
    if (command == cmd::kItemShops)
        data = jsonArray({replyRows(), replyRows(), replyRows(), replyRows()});
    else if (command >= cmd::kSummonEventInfo && command <= cmd::kCumulativeRechargeInfo)
        data = eventData();
    return {command, writeJson(jsonObject({{"result", true}, {"data", data}}))};
}

void openShopsAndEvents(benchmark::State& state, Drawn drawn) {
    HubStage stage(drawn);
    gameData().openEventIds = jsonArray({11, 10, 8, 6, 7, 16, 15, 13, 14});
    stage.show(ruleOf(HubScreen::Shops).make(0));
    SocketManager::getInstance()->dispatch(replyTo(cmd::kItemShops));

    const Measured& measured = kScreens[state.range(0)];
    // Serialized once, outside the timed closure. A screen without a command gets a reply to
    // command 0, which is dispatched all the same.
    const GameFrame reply = replyTo(measured.command);
    stage.reportOpening(state, measured.name, [&] {
        // The screen is made before the dispatch, so that it is there when its reply arrives.
        eng::Node* screen = ruleOf(measured.screen).make(0);
        SocketManager::getInstance()->dispatch(reply);
        return screen;
    });
}
BENCHMARK_CAPTURE(openShopsAndEvents, small, Drawn::Small)
    ->DenseRange(0, std::size(kScreens) - 1)
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);
// The heaviest of them.
BENCHMARK_CAPTURE(openShopsAndEvents, window, Drawn::InWindow)
    ->Arg(10)
    ->Arg(12)
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
