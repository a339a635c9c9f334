// What is bought with crystals.

#include "shop/ShopStuff.h"
#include "shop/shopMain.h"
#include "tests/game/shop/Shopping.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Shops : public test::Shopping {
protected:
    // Opens the shop menu afresh each time, so a test may call it from whatever screen it has
    // reached. The argument is the key of a caption and not the text on the screen.
    void enter(const char* captionKey) {
        open(&HubNavigation::openShop);
        tapCaption(captionKey);
        settleDown();
    }
    // Taps the row's button and answers the question that follows. A box that the reply brings
    // stays open, and the caller has to dismiss it before it goes on.
    void buy(int row, const char* button = "buy") {
        tap(inRow(row, button));
        confirm();
    }
};

using TourShops = test::Tour<Shops>;
INSTANTIATE_TOUR(TourShops);

TEST_P(TourShops, EveryItemShopSells) {
    const server::Character before = savedCharacter();
    tap("kuaijie_shangdian");
    settleDown();
    shot("shops");
    for (const std::string name : {"money", "exp", "evolved", "limit"}) {
        // The joined string is a temporary, but it lives until enter() has returned, so the
        // pointer stays valid for the whole call.
        enter(("text_shop_" + name).c_str());
        shot("shop-" + name);
        if (name == "exp") {
            // A pet stands a little high in its frame.
            const eng::Node* frame = inRow(1, "icon");
            ASSERT_EQ(frame->children().size(), 1U);
            EXPECT_EQ(frame->children()[0]->anchor(), eng::Vec2(0.5F, 0.4F));
        }
        tap(inRow(1, "buy"));
        wait(0.5);
        if (name == "limit")
            shot("shop-question");
        // The double tap falls on the button that confirms, where a second request could slip out.
        // The totals after the loop count each purchase once: 3000 - 30 - 10 - 8 - 980 = 1972.
        tapTwice(named("sure2"));
        waitForBox("buySuccess");
        dismiss();
        tap("fanhui");
    }
    EXPECT_EQ(balance(), kCrystalsAtStart - 30 - 10 - 8 - 980);
    EXPECT_EQ(gameData().coin, before.coins + 16000);
    EXPECT_EQ(hub().petCount(), std::ssize(before.pets) + 2);
    EXPECT_EQ(hub().getStuffCount(2), before.materials.at(2) + 1);
    // The menu was opened again for each of the four shops, yet their lists were fetched by a
    // single request.
    EXPECT_EQ(requests(cmd::kItemShops).size(), 1U);

    // The limited offer was bought in the loop above, so a second try gets as far as the server
    // and is refused there.
    enter("text_shop_limit");
    buy(1);
    EXPECT_EQ(boxText(), getConfigOfchinese("server_offerTaken"));
    dismiss();
    tap(inRow(0, "icon"));
    EXPECT_TRUE(hub().isOpen(HubScreen::PetDetails));
    EXPECT_EQ(gameData().getSelectItem()->tempid, 57);
}

TEST_P(TourShops, ABoughtTicketOpensItsChapter) {
    enter("text_shop_ruchangquan");
    shot("shop-tickets");
    EXPECT_THAT(inRow(6, "shangpin_01")->children(), ::testing::SizeIs(1));
    buy(6, "goumai_01");
    // The request counts tickets from 1 while rows count from 0, so row 6 asks for index 7.
    EXPECT_EQ(lastRequest(cmd::kBuyTicket)["index"].asInt(), 7);
    EXPECT_EQ(balance(), kCrystalsAtStart - 40);
    settleDown();
    ASSERT_TRUE(hub().isOpen(HubScreen::EventChapters));
    // The chapter's caption has to be scrolled into view before it can be found by its text and
    // tapped.
    shown<ListView>()->scrollToRow(4);
    shot("shop-ticket-chapter");
    tapText(getLanguageDec(gameData().getConfigOftb_zhangjie(307)->name));
    settleDown();
    EXPECT_TRUE(hub().isOpen(HubScreen::EventStages));

    enter("text_shop_ruchangquan");
    // A bought ticket has to wait before it is sold again. Its row tells the time left, rounded up
    // to whole hours, and the button stays shut meanwhile.
    EXPECT_EQ(rowText(6, "label_cd"), "2 h to go");
    EXPECT_EQ(rowText(6, "label_count"), doChinese("ticktesCount", 1));
    EXPECT_FALSE(inRow<eng::Button>(6, "goumai_01")->isEnabled());
    shot("shop-tickets-waiting");
}

TEST_P(TourShops, TheCombinedShopPutsTimedGoodsFirst) {
    open(&HubNavigation::openShop);
    // The combined shop is put in the place of the menu by hand, because the test does not reach
    // it through a menu entry.
    hub().removeChild1();
    hub().addChild(ShopStuff::create());
    settleDown();
    EXPECT_EQ(rowText(0, "label_shopName"), "Gloamdrake");
    EXPECT_EQ(rowText(3, "label_count"), "Owned: -");
    shot("shop-combined");
    // The count is padded to two digits, and the purchase changes it from 09 to 10 in the row
    // itself without opening a box.
    EXPECT_EQ(rowText(16, "label_count"), "Owned: 09");
    buy(16, "goumai_01");
    EXPECT_EQ(rowText(16, "label_count"), "Owned: 10");
    EXPECT_EQ(boxText(), "");
}

TEST_F(Shops, AnEntrysNameStandsInTheMiddleOfItsRow) {
    open(&HubNavigation::openShop);
    for (int row = 0; row < 3; ++row) {
        const eng::Label* caption = inRow<eng::Label>(row, "label_01");
        EXPECT_EQ(caption->anchor(), eng::Vec2(0.5F, 0.5F));
        EXPECT_EQ(caption->position(), shown<ListView>()->rowAt(row)->size().middle());
    }
}

TEST_F(Shops, TimesAreRoundedUp) {
    // The ticket shop tells time in minutes: 59 stays in minutes, 60 is one hour, and 61 already
    // counts as two.
    prepareReply(cmd::kTicketShop, R"({"data": [{"time": 0}, {"time": 59}, {"time": 60}, {"time": 61}]})");
    open(&HubNavigation::openShopTickets);
    const auto times = [this] {
        return std::vector{rowText(0, "label_cd"), rowText(1, "label_cd"), rowText(2, "label_cd"),
                           rowText(3, "label_cd")};
    };
    EXPECT_THAT(times(), ElementsAre("", "59 min to go", "1 h to go", "2 h to go"));

    // The item shops tell time in seconds: 3599 rounds up to 60 min, as the hour is not full yet,
    // 3600 is one hour, and 3601 counts as two. The entry with 60 shows no time at all.
    prepareReply(cmd::kItemShops, R"({"data": [[{"time": 60}, {"time": 3599}, {"time": 3600}, {"time": 3601}]]})");
    hub().removeChild1();
    hub().addChild(ShopStuff::create());
    settleDown();
    EXPECT_THAT(times(), ElementsAre("", "60 min to go", "1 h to go", "2 h to go"));
}

TEST_F(Shops, ThePriceItselfIsEnoughAndLessLeadsToTheCrystalShop) {
    enter("text_shop_money");
    // Exactly the price of row 0, so the purchase goes through and leaves 0.
    setCrystals(10);
    buy(0);
    dismiss();
    EXPECT_EQ(balance(), 0);
    // With nothing left, the tap itself opens the box that leads to the crystal shop. No question
    // is asked and no request is sent, so the count of purchases stays at one.
    tap(inRow(0, "buy"));
    waitForBox("shuijing");
    dismiss();
    EXPECT_TRUE(hub().isOpen(HubScreen::CrystalShop));
    EXPECT_EQ(requests(cmd::kBuyItem).size(), 1U);
}

TEST_F(Shops, NoTicketIsSoldWithoutAPriceOrBeyondTheLimitOrOnARefusal) {
    // A list that does not parse must leave neither rows nor the loading overlay behind.
    prepareReply(cmd::kTicketShop, "{cut");
    enter("text_shop_ruchangquan");
    EXPECT_EQ(named("goumai_01"), nullptr);
    EXPECT_FALSE(isLoading());
    // The first entry has no price, so its button is shut; the second has a price and nothing
    // else, and that is enough to sell it.
    prepareReply(cmd::kTicketShop, R"({"result": true, "data": [{"count": 1}, {"money": 15}]})");
    enter("text_shop_ruchangquan");
    EXPECT_FALSE(inRow<eng::Button>(0, "goumai_01")->isEnabled());
    EXPECT_TRUE(inRow<eng::Button>(1, "goumai_01")->isEnabled());
    // The list keeps a row for every kind, and those that the reply does not describe stay empty.
    ASSERT_EQ(shown<ListView>()->table()->cellCount(), 12);
    EXPECT_TRUE(shown<ListView>()->rowAt(2)->children().empty());

    // The limit is 99 of a kind. Row 0 has reached it and is turned away on the tap, while row 1
    // with 98 still gets its question and reaches the refusal prepared below.
    editPlayer([](server::Player& player) { player.tickets = {{1, 99}, {2, 98}}; });
    enter("text_shop_ruchangquan");
    tap(inRow(0, "goumai_01"));
    EXPECT_THAT(boxText(), HasSubstr("cannot carry"));
    dismiss();
    prepareReply(cmd::kBuyTicket, kRefusal);
    buy(1, "goumai_01");
    EXPECT_EQ(boxText(), getConfigOfchinese("server_fault"));
    // A refused purchase must not go on to the chapters, as a successful one does, nor cost
    // anything.
    EXPECT_TRUE(requests(cmd::kOpenEventChapters).empty());
    EXPECT_EQ(balance(), kCrystalsAtStart);
}

TEST_P(TourShops, TheMenuFollowsTheListsAndTheLevel) {
    // Below the level for tickets, the entry shows the level it needs, and tapping it leaves the
    // menu where it is.
    editPlayer([](server::Player& player) { player.level = 4; });
    prepareReply(cmd::kItemShops, "{cut");
    enter("text_shop_ruchangquan");
    EXPECT_TRUE(hub().isOpen(HubScreen::Shops));
    EXPECT_EQ(rowText(0, "label_02a"), getConfigOfchinese("ticketsMinLv"));
    shot("shops-low-level");

    // Goods that the tables lack have neither name nor picture, and the server will not sell them.
    prepareReply(cmd::kItemShops, fmt::format(R"({{"data": [7, {0}, {0}, {0}]}})", R"([{"id": 9999, "money": 1}])"));
    tap("menuitemReturn");
    for (const char* shop : {"text_shop_exp", "text_shop_evolved", "text_shop_limit"}) {
        enter(shop);
        EXPECT_EQ(rowText(0, "name"), "");
        buy(0);
        EXPECT_EQ(boxText(), getConfigOfchinese("server_badRequest"));
        dismiss();
    }
}

TEST_F(Shops, SellRoomForPetsAndFriends) {
    const PlayerRecord before = gameData().playerRecord;
    // This menu entry asks its question at once, without a screen of its own, so confirm() follows
    // directly.
    enter("text_shop_beibaokuochong");
    confirm();
    dismiss();
    // Called on the menu layer itself. Together the two enlargements cost 40 crystals, and each
    // adds 5 places.
    shown<shopMainLayer>()->shangdian_haoyou();
    confirm();
    EXPECT_EQ(boxText(), doChinese("msg_buyFriendSize", before.friendCount, before.friendCount + 5));
    EXPECT_EQ(gameData().packageSize, before.packageSize + 5);
    EXPECT_EQ(balance(), kCrystalsAtStart - 40);
}

} // namespace
