/*
 * Opens bulletins from the list shown after login and checks where their buttons lead, how the new
 * mark behaves and how the pictures are treated. Tests reach the rows through the list layer that
 * is currently shown, so that layer must be open when a helper is used. Several tests change the
 * client's data or prepare a reply first, to get cases the normal bulletins do not offer.
 */
#include "CData.h"
#include "gonggao/BulletinContent.h"
#include "gonggao/gonggao_main.h"
#include "tests/support/Tour.h"
#include "zhujiemian/zhujiemian.h"

namespace {

class Bulletins : public test::Game {
protected:
    [[nodiscard]] eng::Node* row(int index) const { return shown<gonggaoLayer>()->list()->rowAt(index); }
    // The mark is looked up as a node, so a read row must not have it at all.
    [[nodiscard]] bool isNew(int index) const { return row(index)->find("gonggao_new1") != nullptr; }
};

using TourBulletins = test::Tour<Bulletins>;
INSTANTIATE_TOUR(TourBulletins);

TEST_P(TourBulletins, Reading) {
    playAsVeteran();
    shot("bulletins");
    tapText("Tips for tamers");
    EXPECT_FALSE(named("button_1"));
    shot("bulletin-text");
    tap("button_2");
    // Closing the text must reset the selection to -1, which stands for no bulletin.
    EXPECT_EQ(gameData().getSelectBulletinIndex(), -1);

    // The row has to be scrolled into view before its text can be tapped.
    shown<gonggaoLayer>()->list()->scrollToRow(9);
    tapText("VIP packages");
    wait(1);
    shot("bulletin-offer");
    tap("button_1");
    EXPECT_TRUE(hub().isOpen(HubScreen::VipPackages));
    EXPECT_FALSE(shown<BulletinContentLayer>());
}

TEST_F(Bulletins, TheButtonLeadsWhereTheTypeSays) {
    playAtHome();
    // Rewrites bulletin 1 in place, opens the list anew and follows the button. Reopening is
    // needed because the previous call may have left for another screen.
    const auto follow = [this](int type) {
        // The pack need not have a bulletin of every type.
        auto& tips = const_cast<bulletinContents&>(gameData().getCurBulletinContents().at(1));
        tips.type = type;
        tips.url = "https://example.org/news?a=1&b=%s";
        hub().openGonggao();
        tap(row(1));
        tap("button_1");
        settle();
        EXPECT_FALSE(shown<BulletinContentLayer>()) << type;
    };
    const std::pair<int, HubScreen> cases[] = {
        {202, HubScreen::MonthCard},     {203, HubScreen::CrystalShop}, {204, HubScreen::AdventureChapters},
        {205, HubScreen::EventChapters}, {206, HubScreen::Activities},  {401, HubScreen::Bulletins},
    };
    for (const auto& [type, screen] : cases) {
        follow(type);
        EXPECT_TRUE(hub().isOpen(screen)) << type;
    }
    // Of the types tried so far only 401 opens a link, and it stays on the list. The address must
    // arrive unchanged, with its & and %s neither escaped nor filled in.
    EXPECT_THAT(openedLinks, testing::ElementsAre("https://example.org/news?a=1&b=%s"));

    follow(201);
    EXPECT_TRUE(hub().isOpen(HubScreen::Summon));
    EXPECT_EQ(countPictures("bulletin/tips.png"), 1) << "the banner is the bulletin's";
}

TEST_F(Bulletins, AnOpenedOneIsNoLongerNewEvenAfterARestart) {
    playAsVeteran();
    ASSERT_TRUE(isNew(2));
    tap(row(2));
    tap("button_3");
    EXPECT_FALSE(isNew(2));
    // Starts the game again, so the mark can only be gone if the reading was stored.
    playAsVeteran();
    EXPECT_FALSE(isNew(2));
    EXPECT_TRUE(isNew(3));
}

TEST_F(Bulletins, TheServersPicturesStayInTheirFolderAndMayBeMissing) {
    launchToLogin();
    server().setVeteran(true);
    // Prepared before logIn, since the bulletins are fetched on the way in. One picture name
    // climbs out of the folder and the other names no existing file.
    prepareReply(cmd::kBulletins, R"({"result": true, "data": [], "sysBulletin": [
        {"title": "Climber", "contents": "Text", "titleImage": "../logo/logo.png", "contentsImage": "../logo/logo.png"},
        {"title": "Lost", "contents": "Text", "titleImage": "none.png", "contentsImage": "none.png"}]})");
    logIn();
    for (const char* title : {"Climber", "Lost"}) {
        tapText(title);
        EXPECT_TRUE(sees("Text"));
        EXPECT_EQ(countPictures("logo.png"), 0);
        // Draws a frame to show that a text without its picture can be rendered.
        draw();
        tap("button_1");
        EXPECT_FALSE(shown<BulletinContentLayer>());
    }
}

TEST_F(Bulletins, TheListStaysUntilTheTeamHasALeader) {
    playAsVeteran();
    // Empties the first position of the current team, the leader's, so the confirm button must not
    // lead on.
    hub().setTempTeamInfo(teamPosition(gameData().getTeamIndex(), 1), nullptr);
    tap("gonggao_queren");
    EXPECT_TRUE(hub().isOpen(HubScreen::Bulletins));
}

} // namespace
