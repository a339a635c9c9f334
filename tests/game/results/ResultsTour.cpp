#include "RatingStar/BattleMenuUI.h"
#include "battle/BattleRevive.h"
#include "battle/Fire.h"
#include "tests/game/results/ResultScreens.h"
#include "widgets/upLevel.h"
#include "zhaohuan/newPetEffect.h"

namespace {

using TourResults = test::Tour<test::ResultScreens>;
INSTANTIATE_TOUR(TourResults);

TEST_P(TourResults, Victory) {
    enterEmptyBattle();
    PlayerMgr::GetInstance()->setMaxComboNum(27);
    editPlayer([](server::Player& player) { player.gainExperience(420); });
    showVictory(jsonObject(
        {{"money", 12500}, {"exp", 420}, {"petIdList", winPets({13, 57})}, {"stuffIdDict", jsonArray({2, 11})}}));
    wait(0.45);
    shot("victory-stars");
    waitFor<upLevel>();
    wait(0.4);
    shot("victory-level-up");
    waitFor<newPetEffect>();
    wait(1);
    shot("new-pet-ball");
    wait(1.8);
    shot("new-pet");
    wait(2);
    shot("victory-loot");

    showVictory(jsonObject({{"money", 300}, {"exp", 60}}), {1, 0, 1}, 3);
    wait(6);
    shot("victory-again");
}

TEST_P(TourResults, FriendPoints) {
    enterEmptyBattle();
    Json::Value owner = stranger();
    showFriendPoints(owner);
    shot("friend-points-stranger");
    owner["isFriend"] = true;
    showFriendPoints(owner);
    shot("friend-points");
    hold(middleOf(named("micon")), 1);
    shot("friend-points-details");
}

TEST_P(TourResults, PauseAndRevive) {
    enterEmptyBattle();
    levelMap().setFBPassStar(101, 10103, {1, 1, 0});
    scene()->addChild(BattleMenuUI::create())->initFile(nullptr, 2);
    wait(0.3);
    shot("battle-pause");
    tap("back");
    BattleRevive::showRevive<Fire>(nullptr, &Fire::gameQuitUI, &Fire::confirmRevive);
    wait(0.3);
    shot("battle-revive");
}

} // namespace
