/*
 * Drives the loading overlay in a logged-in game and checks which touches it holds back and how it
 * ends: by a close call, by its own timeout or with the connection.
 */
#include "Loading/Loading.h"

#include "CData.h"
#include "tests/support/Game.h"

namespace {

class LoadingTest : public test::Game {
protected:
    /// Connected, on a screen that asks nothing of the server.
    void SetUp() override {
        launchToLogin();
        logIn();
    }
};

TEST_F(LoadingTest, ItShowsATipAndKeepsTouchesFromTheScreen) {
    // Shown twice but closed once below, so a second showing must not call for a second close.
    CData::showLoading();
    CData::showLoading();
    wait(0.5);
    EXPECT_NE(textOf("label_tip"), "Loading...");
    tap("chuangjian_queding");
    EXPECT_TRUE(requests(cmd::kCreateCharacter).empty());
    CData::closeLoading();
    EXPECT_FALSE(isLoading());
}

TEST_F(LoadingTest, AfterTwentySecondsItGivesWayWhereverItStands) {
    scene()->children().front()->addChild(Loading::create(), 1, 100);
    wait(19.5);
    EXPECT_EQ(boxText(), "");
    // 19.5 and 21.5 seconds bracket the twenty.
    wait(2);
    EXPECT_EQ(boxText(), getConfigOfchinese("socketErrConnection"));
    EXPECT_EQ(shown<Loading>(), nullptr);
}

TEST_F(LoadingTest, WithoutAutoCloseItWaitsForAsLongAsTheConnectionHolds) {
    CData::showLoading(false);
    wait(25);
    EXPECT_TRUE(isLoading());
    stopServer();
    wait(1.1);
    EXPECT_EQ(boxText(), getConfigOfchinese("socketErrConnection"));
    EXPECT_FALSE(isLoading());
}

} // namespace
