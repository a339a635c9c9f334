#include "CData.h"
#include "gonggao/BulletinContent.h"
#include "gonggao/gonggao_main.h"
#include "tests/support/Tour.h"
#include "zhujiemian/zhujiemian.h"

namespace {

class Bulletins : public test::Game {
protected:
    [[nodiscard]] eng::Node* row(int index) const { return shown<gonggaoLayer>()->list()->rowAt(index); }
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
    EXPECT_EQ(gameData().getSelectBulletinIndex(), -1);

    shown<gonggaoLayer>()->list()->scrollToRow(9);
    tapText("VIP packages");
    wait(1);
    shot("bulletin-offer");
    tap("button_1");
    EXPECT_TRUE(hub().isOpen(HubScreen::VipPackages));
    EXPECT_FALSE(shown<BulletinContentLayer>());
}

TEST_F(Bulletins, AnOpenedOneIsNoLongerNewEvenAfterARestart) {
    playAsVeteran();
    ASSERT_TRUE(isNew(2));
    tap(row(2));
    tap("button_3");
    EXPECT_FALSE(isNew(2));
    playAsVeteran();
    EXPECT_FALSE(isNew(2));
    EXPECT_TRUE(isNew(3));
}

TEST_F(Bulletins, TheServersPicturesStayInTheirFolderAndMayBeMissing) {
    launchToLogin();
    server().setVeteran(true);
    prepareReply(cmd::kBulletins, R"({"result": true, "data": [], "sysBulletin": [
        {"title": "Climber", "contents": "Text", "titleImage": "../logo/logo.png", "contentsImage": "../logo/logo.png"},
        {"title": "Lost", "contents": "Text", "titleImage": "none.png", "contentsImage": "none.png"}]})");
    logIn();
    for (const char* title : {"Climber", "Lost"}) {
        tapText(title);
        EXPECT_TRUE(sees("Text"));
        EXPECT_EQ(countPictures("logo.png"), 0);
        draw();
        tap("button_1");
        EXPECT_FALSE(shown<BulletinContentLayer>());
    }
}

TEST_F(Bulletins, TheListStaysUntilTheTeamHasALeader) {
    playAsVeteran();
    hub().setTempTeamInfo(teamPosition(gameData().getTeamIndex(), 1), nullptr);
    tap("gonggao_queren");
    EXPECT_TRUE(hub().isOpen(HubScreen::Bulletins));
}

} // namespace
