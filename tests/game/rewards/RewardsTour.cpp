/*
 * Walks through the reward screens and takes a named picture of each stop. State is prepared
 * first, through claims, a battle event or fields set directly, so that the pictures show rewards
 * in different stages. The checks are left to the other tests; here the steps need only reach the
 * right screen, and popups are closed before the next one opens.
 */
#include "CData.h"
#include "server/game/Events.h"
#include "server/game/Player.h"
#include "tests/game/rewards/RewardsTest.h"
#include "tests/support/Tour.h"

namespace {

class TourRewards : public test::Tour<test::RewardsGame> {
protected:
    /// Once the sparkles of the last tap have gone.
    void shot(const std::string& name) {
        wait(2);
        Tour::shot(name);
    }
};
INSTANTIATE_TOUR(TourRewards);

TEST_P(TourRewards, Activities) {
    playAtHome();
    for (int day = 1; day < 3; ++day) {
        // The claim is made without the screen, but its box still appears and has to be closed
        // before the day can pass. Two rounds leave the tour on the third day.
        rewards().takeMonthAward();
        settle();
        press("sure1");
        sleepOver();
    }
    // Without a battle won today the daily tasks would have no progress to show.
    editPlayer([](server::Player& me) { me.emit(server::event::BattleWon{.dungeonType = DungeonType::Adventure}); });
    press("zhuye_lingjiang");
    shot("rewards-sign-in");
    press("lingjiang_daily");
    shot("rewards-daily");
    press("lingjiang_aim");
    shot("rewards-targets");
    press("lingjiang_qiandao");
    press("item_take_10");
    shot("rewards-week");
    press("btn_close");
    press("item_take_20");
    shot("rewards-month");
    press("btn_close");
    press("item_take_3");
    pressInRow(0, "item_receive");
    shot("rewards-vip");
}

TEST_P(TourRewards, Achievements) {
    playAtHome();
    hub().openAchievementPanel();
    settle();
    shot("achievements");
    tapText("Rising Star");
    shot("achievement");
}

TEST_P(TourRewards, Leaderboards) {
    playAtHome();
    press("ranking");
    shot("ranking-stages");
    press("hitsBtn_callBack");
    shown<ListView>()->scrollToRow(13);
    shot("ranking-hits");
    press("costTab_callBack");
    shot("ranking-spending");
    hub().openOtherRankingPanel();
    settle();
    shot("ranking-other");
}

TEST_P(TourRewards, OlderHub) {
    playAtHome();
    // The counts are set before the hub opens, which reads them; 8 signed and 6 claimed leave two
    // days waiting.
    rewards().totalsignDay = 8;
    rewards().monthLogin = 6;
    hub().setGameBG(false);
    hub().openJl_main();
    shot("older-rewards-week");
    for (const auto& [tab, name] : {std::pair("lingjiang_shengji", "levels"), std::pair("lingjiang_yuefen", "month"),
                                    std::pair("lingjiang_leiji", "logins"), std::pair("google", "services")}) {
        press(tab);
        shot(std::string("older-rewards-") + name);
    }
}

} // namespace
