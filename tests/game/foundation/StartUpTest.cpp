/*
 * Launches the game in windows of several sizes, sends it to the background and back, and takes
 * pictures of a failed update and a failed connection. Window size and site failures are set
 * before launch(), which starts the game on them.
 */
#include "HostInterface.h"
#include "PlayerMgr.h"
#include "engine/core/Notifications.h"
#include "loginregister/LayerLogin.h"
#include "tests/support/Tour.h"

namespace {

using StartUp = test::Game;

TEST_F(StartUp, TallWindowsGetAnOffsetAndWideOnesBars) {
    // At a width of 640, 1080x1920 is 1920 * 640 / 1080 = 1137.78 high, 177.78 above 960; 768x1024
    // would be only 853.33, so its offset stays 0.
    const std::pair<eng::Size, float> cases[] = {{{640, 960}, 0}, {{768, 1024}, 0}, {{1080, 1920}, 177.78F}};
    for (const auto& [pixels, offset] : cases) {
        windowPixels = pixels;
        launch();
        EXPECT_NEAR(PlayerMgr::GetInstance()->getScreenDv(), offset, 0.01);
        EXPECT_EQ(eng::director().windowSize().width, 640);
        EXPECT_NEAR(eng::director().windowSize().height, 960 + offset, 0.01);
    }
}

TEST_F(StartUp, TheBackgroundStopsTimeAndSoundAndANewSurfaceLaunchesNothing) {
    launch();
    enterBackground();
    wait(5);
    EXPECT_FALSE(shown<LayerLoginLayer>());
    EXPECT_TRUE(audio.musicPaused && audio.effectsPaused && !eng::director().isAnimating());
    enterForeground();
    EXPECT_FALSE(audio.musicPaused || audio.effectsPaused || !eng::director().isAnimating());
    waitFor<LayerLoginLayer>();

    bool told = false;
    eng::notifications().observe("event_come_to_foreground", scene(), [&told] { told = true; });
    initRenderer(640, 960);
    step(2);
    EXPECT_TRUE(told);
    EXPECT_TRUE(shown<LayerLoginLayer>());
}

using TourStartUp = test::Tour<>;
INSTANTIATE_TOUR(TourStartUp);

TEST_P(TourStartUp, UpdaterAndItsFailures) {
    // One failure more than the six retries cover, so the box appears.
    site.failures[kManifestName] = 7;
    launch();
    wait(20);
    shot("updater-failed");
    tapText("OK");
    shot("updater");

    waitFor<LayerLoginLayer>();
    stopServer();
    logIn();
    waitForBox("socketErrConnection");
    wait(1);
    shot("connection-error");
}

} // namespace
