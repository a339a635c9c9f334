/*
 * Checks how the hub changes screens: which one stays when it is opened again, what a switch
 * removes, and when a screen is barred by level. Expectations compare the current screen's node,
 * ask whether a screen is open, or count the pictures of the scenery.
 */
#include "tests/game/hub/HubTest.h"
#include "zhujiemian/ScreenTable.h"

namespace {

using HubNavigating = test::AtHome;

TEST_F(HubNavigating, EveryScreenHasItsRule) {
    // Relies on DailyRecharge having the highest value and on the values running from 0 without a
    // gap.
    for (int kind = 0; kind <= static_cast<int>(HubScreen::DailyRecharge); ++kind)
        EXPECT_EQ(static_cast<int>(ruleOf(static_cast<HubScreen>(kind)).kind), kind);
}

TEST_F(HubNavigating, AGuardedScreenStaysAndAnyOtherIsRebuilt) {
    // These references keep removed screens alive, so their parent can still be read and a new
    // screen cannot reuse their address.
    const eng::Ref<eng::Node> home = hub().currentScreen();
    tap("kuaijie_shouye");
    EXPECT_EQ(hub().currentScreen(), home.get());

    hub().openPackage();
    const eng::Ref<eng::Node> bag = hub().currentScreen();
    hub().openPackage();
    EXPECT_NE(hub().currentScreen(), bag.get());
    EXPECT_EQ(bag->parent(), nullptr);
    EXPECT_EQ(home->parent(), nullptr);
}

TEST_F(HubNavigating, ASwitchRemovesOverlaysButNotThePetDetails) {
    hub().openGonggao();
    gameData().setSelectBulletinIndex(0);
    hub().openBulletinContent();
    hub().openXiangQing(hub().pets().front().get());
    EXPECT_TRUE(hub().isOpen(HubScreen::Bulletins));
    EXPECT_EQ(hub().currentScreen(), hub().screen(HubScreen::BulletinText));

    hub().openQita();
    EXPECT_FALSE(hub().isOpen(HubScreen::Bulletins));
    EXPECT_FALSE(hub().isOpen(HubScreen::BulletinText));
    EXPECT_TRUE(hub().isOpen(HubScreen::PetDetails));
}

TEST_F(HubNavigating, TheEventListsAreBarredBelowTheirLevel) {
    pushPlayer({{"level", 4}});
    hub().openHuodongZhanchang();
    EXPECT_EQ(boxText(), getConfigOfchinese("huodongMinLv"));
    hub().openHuodongPianzhang();
    EXPECT_EQ(boxText(), doChinese("fbMinLevel", 5));
    EXPECT_TRUE(hub().isOpen(HubScreen::Home));
}

TEST_F(HubNavigating, TheHomeSceneryIsNeverThereTwice) {
    // The scenery is already there, so asking again must not add a second one.
    hub().setGameBG(true);
    EXPECT_EQ(countPictures("butterfly_gold.png"), 1);
    tap("zhuye_qita");
    EXPECT_EQ(countPictures("butterfly_gold.png"), 0);
    EXPECT_EQ(countPictures("beijing.png"), 2);
    tap("kuaijie_shouye");
    EXPECT_EQ(countPictures("butterfly_gold.png"), 1);
    EXPECT_EQ(countPictures("beijing.png"), 0);
}

} // namespace
