/*
 * Walks through the side menus, namely settings, gift codes, help and the VIP offers, and checks
 * what they show, send and change. The tours play whole visits and take pictures, while the
 * shorter tests pin down single rules. VIP tests push a known state and then spoil the reply to
 * the request made on opening, so that the list has to work from what the client already holds.
 */
#include "CData.h"
#include "PlayerMgr.h"
#include "help/HelpCnt.h"
#include "help/HelpIndex.h"
#include "qita/qita.h"
#include "tests/game/ScreenTest.h"
#include "tests/support/Tour.h"
#include "vip/vipPackage.h"
#include "zhujiemian/zhujiemian.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Menus : public test::ScreenTest {
protected:
    // Reads one label from each row, top to bottom, and stops when rowAt gives null past the last
    // row. Every row must have a label of that name, as the result of find is used unchecked.
    [[nodiscard]] std::vector<std::string> vipColumn(const char* member) const {
        std::vector<std::string> column;
        for (int index = 0; const eng::Node* row = shown<vipPackageLayer>()->list()->rowAt(index); ++index)
            column.push_back(row->find<eng::Label>(member)->text());
        return column;
    }
    void tapVipRow(int index) { tap(shown<vipPackageLayer>()->list()->rowAt(index)); }
};

using TourMenus = test::Tour<Menus>;
INSTANTIATE_TOUR(TourMenus);

TEST_P(TourMenus, SettingsAndGiftCodes) {
    playAtHome();
    open(&HubNavigation::openQita);
    wait(5);
    shot("other-menu");

    tapText("Settings");
    // Remembered so that switching the music back on can be shown to resume the same piece.
    const std::string music = audio.music;
    tap("yinyue_off");
    EXPECT_EQ(audio.music, "");
    wait(6);
    shot("settings");
    tap("yinyue_on");
    EXPECT_EQ(audio.music, music);
    tap("yinxiao_off");
    // Drops what has been played so far, so the check below sees only what switching the effects
    // on would play, which must be nothing.
    audio.effects.clear();
    tap("yinxiao_on");
    EXPECT_TRUE(audio.effects.empty());
    EXPECT_TRUE(PlayerMgr::GetInstance()->getOnSoundEffect());
    tap("fanhui");

    wait(1);
    tapText("Gift Code");
    const int crystals = gameData().playerRecord.gold;
    typeInto("codeBox", "WELCOME");
    wait(6);
    shot("gift-code");
    tap("star");
    settle();
    EXPECT_THAT(boxText(), ::testing::AllOf(HasSubstr("5000"), HasSubstr("100"), HasSubstr("400")));
    // The box names three amounts, and the 100 among them is the one added to the crystals.
    EXPECT_EQ(gameData().playerRecord.gold, crystals + 100);
    shot("gift-code-redeemed");
    tap("sure1");
    // The code is still in the field, so this sends it a second time and the server reports it as
    // used.
    tap("star");
    waitForBox("server_codeUsed");
    tap("sure1");
    tap("fanhui");
    tap("menuitemReturn");
    EXPECT_TRUE(hub().isOpen(HubScreen::Home));
}

TEST_P(TourMenus, Help) {
    playAtHome();
    tap("helpClick");
    const eng::Label* title = inRow<eng::Label>(0, "label_faq1");
    // The label is centred in its row: it stands at the middle of the row and is anchored at its
    // own middle.
    EXPECT_EQ(title->position(), shown<ListView>()->rowAt(0)->size().middle());
    EXPECT_EQ(title->anchor(), eng::Vec2(0.5F, 0.5F));
    shot("help");
    tapText("How to play");
    EXPECT_THAT(textOf("label_doc"), HasSubstr("billiards"));
    shot("help-page");
    // This button belongs to the index underneath, which may react only after the page has been
    // closed with button_1.
    tap("sureBtn");
    ASSERT_TRUE(shown<HelpCntgLayer>()) << "the index must not react under a page";
    tap("button_1");
    EXPECT_FALSE(shown<HelpCntgLayer>());
    tap("sureBtn");
    EXPECT_FALSE(shown<HelpIndex>());
    EXPECT_TRUE(hub().isOpen(HubScreen::Home));
}

TEST_P(TourMenus, VipOffers) {
    playAtHome();
    open(&HubNavigation::openVIPPackage);
    wait(5);
    shot("vip-packages");
    const int coins = gameData().playerRecord.coin;
    tapVipRow(1);
    shot("vip-package-claim");
    tap("sure1");
    settle();
    EXPECT_EQ(gameData().playerRecord.coin, coins + 10'000);
    // A claimed row leaves the list and the ones below move up, so row 1 now shows level 3.
    EXPECT_EQ(vipColumn("label_level").at(1), "3");

    open(&HubNavigation::openFristRecharge);
    shot("first-recharge");
    tap("closeForm");
    EXPECT_TRUE(hub().isOpen(HubScreen::Home));
}

TEST_F(Menus, OnlySomeAccountsMayRedeemCodes) {
    playAtHome();
    gameData().playerRecord.codePack = false;
    open(&HubNavigation::openQita);
    // Without the right to redeem codes the row is left out altogether, not merely disabled.
    EXPECT_EQ(shown<qitaLayer>()->list()->table()->cellCount(), 4);
    EXPECT_FALSE(sees("Gift Code"));
}

TEST_F(Menus, RowsSlideInFromAlternateSidesAndComeToRest) {
    playAtHome();
    // The starting places are read right after opening, before time passes: row 1 waits 580 points
    // to the left and row 2 as far to the right.
    hub().openQita();
    const eng::TableView* table = shown<qitaLayer>()->list()->table();
    EXPECT_EQ(table->cellAt(1)->x(), -580);
    EXPECT_EQ(table->cellAt(2)->x(), 580);
    wait(0.5);
    for (int index = 0; index < table->cellCount(); ++index)
        EXPECT_EQ(table->cellAt(index)->x(), 0) << index;
}

TEST_F(Menus, ACodeIsSentAsTypedUnlessItIsEmpty) {
    playAtHome();
    open(&HubNavigation::openDuihuanma);
    const eng::Node* box = named("codeBox");
    EXPECT_EQ(box->windowBounds().size(), eng::Size(222, 50));
    EXPECT_FALSE(sees("Tap here to type your code"));
    // An empty field brings up a box and sends nothing, which the single request counted at the
    // end confirms.
    tap("star");
    waitForBox("exchangeCode");
    tap("sure1");
    typeInto("codeBox", " abcdefghijklmnop");
    // Picks the labels that lie wholly inside the box, so a text running over its edge would not
    // be found.
    const auto text = nodes([&](eng::Node& node) { return dynamic_cast<eng::Label*>(&node) && box->encloses(&node); });
    ASSERT_EQ(text.size(), 1U);
    const eng::Rect typed = text[0]->windowBounds();
    EXPECT_LT(typed.x - box->windowBounds().x, box->windowBounds().maxX() - typed.maxX()) << "it starts at the left";
    tap("star");
    settle();
    ASSERT_EQ(requests(cmd::kRedeemCode).size(), 1U);
    // The 17 typed characters are cut to 12. The leading space is kept and counts as one of them,
    // which leaves room for the letters a to k.
    EXPECT_EQ(lastRequest(cmd::kRedeemCode)["code"].asString(), " abcdefghijk");
}

TEST_F(Menus, VipLevelsAreListedUntilTheyAreClaimed) {
    playAtHome();
    push(cmd::kVipInfo, R"({"result": true, "data": {"level": 3, "gold": 1500, "reward": [2]}})");
    // Opening the list asks for the state again. The unreadable answer keeps the pushed one in
    // force, so the rows below follow from it.
    prepareReply(cmd::kVipInfo, "not JSON");
    open(&HubNavigation::openVIPPackage);
    // At level 3 with only 2 in the reward list, levels 1 and 3 are gone, level 2 is still listed
    // and the levels from 4 up follow.
    EXPECT_THAT(vipColumn("label_level"), ElementsAre("2", "4", "5", "6", "7"));
    EXPECT_THAT(vipColumn("label_good"), ElementsAre("--", "--", "1500", "3500", "6500"));
    EXPECT_EQ(countPictures("zhaohuan_shengyu.png"), 1);

    // Row 2 is level 5, whose label shows 1500, the same amount the box names. Confirming that box
    // must not send a purchase.
    tapVipRow(2);
    EXPECT_THAT(boxText(), ::testing::StartsWith(doChinese("vipPackageNeedGold", 1500)));
    tap("sure1");
    settle();
    EXPECT_TRUE(requests(cmd::kBuyVipPackage).empty());
}

TEST_F(Menus, ARefusedOrUnreadableVipReplyKeepsWhatWasKnown) {
    playAtHome();
    push(cmd::kVipInfo, R"({"result": true, "data": {"level": 3, "gold": 1500, "reward": [2]}})");
    // A refusal and an unreadable text take the same path here: the level of 3 pushed before must
    // remain.
    for (const char* reply : {R"({"result": false})", "not JSON"}) {
        push(cmd::kVipInfo, reply);
        EXPECT_EQ(gameData().getVipInfo()["level"].asInt(), 3) << reply;
    }
    prepareReply(cmd::kVipInfo, R"({"result": false})");
    open(&HubNavigation::openVIPPackage);
    EXPECT_THAT(vipColumn("label_level"), ElementsAre("2", "4", "5", "6", "7"));
}

TEST_F(Menus, TheVipListNeedsNoDataToOpen) {
    playAtHome();
    // Clears the stored state and has the request refused, so the list opens with no data at all
    // and must start from level 1.
    gameData().setVipInfo({});
    prepareReply(cmd::kVipInfo, R"({"result": false})");
    open(&HubNavigation::openVIPPackage);
    EXPECT_EQ(vipColumn("label_level").front(), "1");
}

} // namespace
