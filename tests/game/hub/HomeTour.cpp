/*
 * Brings the home page into several states and takes a named picture of each: a veteran's page
 * with a held tip and a full-bag notice, the page at level 4, and a newcomer's first pointer. The
 * waits let the page move on before a picture is taken.
 */
#include "CData.h"
#include "engine/input/TouchDispatcher.h"
#include "server/game/Player.h"
#include "tests/support/Tour.h"
#include "zhujiemian/homePage.h"
#include "zhujiemian/zhujiemian.h"

namespace {

using TourHome = test::Tour<>;
INSTANTIATE_TOUR(TourHome);

TEST_P(TourHome, OfAVeteran) {
    playAtHome();
    editPlayer([](server::Player& player) { player.spendStamina(player.stamina / 3); });
    wait(10);
    shot("home");

    eng::touches().press(middleOf(named("lv")));
    wait(2.5);
    shot("home-tip");
    eng::touches().release(middleOf(named("lv")));

    hub().packageFull();
    wait(0.5);
    shot("home-bag-full");
}

TEST_P(TourHome, BelowTheEventsLevel) {
    playAtHome();
    editPlayer([](server::Player& player) { player.level = 4; });
    homePageLayer::send_105();
    wait(1);
    hub().removeChild1();
    hub().openzhuangtaiLoad();
    wait(10);
    shot("home-low-level");
}

TEST_P(TourHome, OfANewcomer) {
    // Has to be prepared before the login, which is what sends this command.
    prepareReply(cmd::kBeginGame, R"({"result": true, "data": {"guideId": 1004}})");
    playAsNewcomer();
    wait(1);
    shot("home-first-pointer");
}

} // namespace
