/*
 * Drives the Sell screen and the pet collection through taps, then compares labels, greyed cells
 * and the request that reaches the server. The sale tests share one course: reduce the pets with
 * keepOnlyTeams(), give known ones and keep their ids, open the Sell row, choose, confirm. Pets
 * must be given before the screen opens, since the tests then look up their cells by id. The rest
 * covers the placing of the tick and what the collection shows, including after an unreadable
 * reply.
 */
#include "RichTextTip/RichTextTip.h"
#include "buzhen/newXiangQing.h"
#include "chushou/cs_main.h"
#include "tests/game/growth/GrowthFixture.h"
#include "tujian/CollectPetPackage.h"
#include "widgets/ScreenFrame.h"

namespace {

using testing::UnorderedElementsAre;

constexpr int kSlime = 13;
constexpr int kRareFox = 3;

using Selling = test::GrowthGame;
using TourSelling = test::Tour<Selling>;
INSTANTIATE_TOUR(TourSelling);

TEST_P(TourSelling, SellsWhatIsTickedEvenAfterASort) {
    playAtHome();
    keepOnlyTeams();
    const int slime = givePet(kSlime);
    const int fox = givePet(kRareFox, 40);
    const int locked = givePet(kSlime, 1, [](server::Pet& pet) { pet.locked = true; });
    // These six are never ticked. They give the sort more cells to move and must not turn up in
    // the request.
    for (const int templateId : {15, 17, 25, 33, 35, 238})
        givePet(templateId);
    // The prices are added up now because the sale removes both pets.
    const int price = hub().getPetInfo(slime)->basePrice + hub().getPetInfo(fox)->basePrice;
    const int coins = gameData().coin;
    openMenuRow("Sell");
    EXPECT_FALSE(isEnabled("ok"));
    // Three pets are tapped but one is accepted: the locked slime and the team member are refused,
    // so the question quotes the first slime's price alone.
    for (const int petId : {slime, locked, savedCharacter().teams[1]})
        tapPet(petId);
    tap("ok");
    EXPECT_TRUE(sees(doChinese("cs_ischushou", hub().getPetInfo(slime)->basePrice)));
    tap("cancel");

    // The fox is the only pet tapped after the cancel, yet both are sold: cancelling must keep the
    // slime's tick, and so must the sort.
    tapPet(fox);
    tap("biandui_paixu");
    tap("gongji");
    wait(6);
    shot("sell");
    EXPECT_EQ(numberOf("label_maijia"), price);
    tap("ok");
    wait(0.5);
    shot("sell-rare");
    tap("sure2");
    settle();
    // ElementsAre also checks the order: the fox comes first although the slime was ticked before
    // it.
    EXPECT_THAT(lastRequest(cmd::kSellPets)["tid"].asInts(), testing::ElementsAre(fox, slime));
    EXPECT_EQ(gameData().coin, coins + price);
    EXPECT_EQ(textOf("label_geshu"), "0");
    // A sold pet has no cell any more, and looking for one throws Stuck.
    EXPECT_THROW((void)cellOf(fox), test::Stuck);
}

TEST_F(Selling, TenByHandAndAHoldOnlyLooks) {
    playAtHome();
    keepOnlyTeams();
    // One more than the ten that can be ticked by hand, so the last tap meets the limit.
    std::vector<int> slimes(11);
    std::ranges::generate(slimes, [this] { return givePet(kSlime); });
    openMenuRow("Sell");
    hold(middleOf(cellOf(slimes[0])), 0.6);
    EXPECT_TRUE(shown<newXiangQingLayer>());
    tap("fanhui");
    // The hold opened the pet's information without ticking it.
    EXPECT_EQ(textOf("label_geshu"), "0");

    for (const int petId : slimes)
        tapPet(petId);
    EXPECT_EQ(textOf("label_geshu"), "10");
    // At ten the pets left over turn grey. Unticking one brings the count to 9 and the colour
    // back.
    EXPECT_TRUE(isGreyed(cellOf(slimes.back())));
    tapPet(slimes.front());
    EXPECT_FALSE(isGreyed(cellOf(slimes.back())));
    // Sounds of the earlier taps are dropped so that the size checked next belongs to this single
    // tap.
    audio.effects.clear();
    tapAt({147, 736});
    EXPECT_EQ(audio.effects.size(), 1U) << "a tap between two columns only clicks";
    EXPECT_EQ(textOf("label_geshu"), "9");
    tap("clear");
    EXPECT_EQ(countPictures("dagou.png"), 0);

    tap("autoSelling_callBack");
    // The limit of ten holds for ticks by hand only; the automatic choice takes all eleven slimes.
    EXPECT_EQ(textOf("label_geshu"), "11");
    tap("cancel");
    EXPECT_EQ(textOf("label_maijia"), "0");
}

TEST_F(Selling, TheAutomaticChoiceTakesOnlySpareCommonPets) {
    playAtHome();
    keepOnlyTeams();
    const int first = givePet(kSlime);
    givePet(kSlime, 1, [](server::Pet& pet) { pet.locked = true; });
    const int fox = givePet(kRareFox);
    givePet(238);
    const int member = givePet(kSlime);
    const int last = givePet(kSlime);
    // The slime joins the last team in the server's record, so a request follows before the list
    // is opened.
    editPlayer([member](server::Player& player) { player.teams.back() = member; });
    zhujiemian::send_2306();
    openMenuRow("Sell");
    tapPet(fox);
    tap("autoSelling_callBack");
    // What it takes is greyed, with no mark; the choice by hand is gone.
    EXPECT_EQ(countPictures("dagou.png"), 0);
    EXPECT_TRUE(isGreyed(cellOf(first)));
    EXPECT_FALSE(isGreyed(cellOf(fox)));
    // No tap on ok comes first: the automatic choice brings up its own confirmation.
    tap("sure2");
    settle();
    // Of the six pets given, the locked slime, the fox, template 238 and the team member are
    // passed over. The order is left open here.
    EXPECT_THAT(lastRequest(cmd::kSellPets)["tid"].asInts(), UnorderedElementsAre(first, last));
}

TEST_F(Selling, ATicksMarkStandsHalfAnIconFromWhereTheRowsBegin) {
    playAtHome();
    keepOnlyTeams();
    const int slime = givePet(kSlime);
    openMenuRow("Sell");
    tapPet(slime);
    const auto templateNamed = [this](const std::string& name) {
        // at(0) throws if the layout has no such node, so a renamed template ends the test instead
        // of giving a null pointer.
        return nodes([&](eng::Node& node) { return node.name() == name; }, true).at(0);
    };
    const eng::Node* first = templateNamed("micon01");
    const float width = first->width();
    // The vertical distance between the two template icons less one icon's height, cut to a whole
    // number: icons at 500 and 380 that are 109.5 high leave 10.5, which becomes 10.
    const float rowGap = std::trunc(first->y() - templateNamed("micon06")->y() - first->height());
    const float indent = first->x() - templateNamed("view_rec")->x();
    const eng::Rect icon = cellOf(slime)->windowBounds();
    const auto marks = nodes([](eng::Node& node) {
        const auto* sprite = dynamic_cast<eng::Sprite*>(&node);
        return sprite && sprite->pictureName() == "ccbResources/out_ui/dagou.png";
    });
    ASSERT_EQ(marks.size(), 1U);
    const eng::Rect mark = marks[0]->windowBounds();
    // With icons 100 wide and an indent of 10, the mark's left edge lies 50 - 10 = 40 from the
    // icon's.
    EXPECT_NEAR(mark.x - icon.x, width / 2 - indent, 0.01);
    // With the same icons, a mark 40 high and a row gap of 10, the offset is 50 + 20 - 10 = 60.
    EXPECT_NEAR(mark.y - icon.y, width / 2 + mark.height / 2 - rowGap, 0.01);
}

TEST_P(TourSelling, TheCollectionRemembersWhatWasSold) {
    playAtHome();
    keepOnlyTeams();
    tap("kuaijie_tujian");
    wait(6);
    shot("collection");
    EXPECT_EQ(numberOf("num1"), std::ssize(savedCharacter().collection));
    const auto* book = shown<CollectPetPackageLayer>();
    // These blocks must be drawn over the list, while node_func stays at the default depth.
    for (const char* block : {"node_title", "node_showCount", "node_shouming"})
        EXPECT_EQ(book->find<eng::Node>(block)->z(), kAboveListZ) << block;
    EXPECT_EQ(book->find<eng::Node>("node_func")->z(), 0);
    EXPECT_EQ(numberOf("num2"), std::ssize(gameData().getAllTemplatePet()));
    const auto cell = [this](int templateId) {
        // Template ids start at 1 and cells at 0, so template 13 is in cell 12. The second child
        // is the part that turns grey.
        return shown<CollectPetPackageLayer>()->cellAt(templateId - 1)->children().at(1).get();
    };
    // No slime is given in this test, so its colour comes from the collection's record and not
    // from a pet just received.
    EXPECT_FALSE(isGreyed(cell(kSlime)));
    EXPECT_TRUE(isGreyed(cell(12)));
    // A greyed cell can still be tapped and gives the pet's name.
    tap(cell(12));
    EXPECT_EQ(textOf("mname"), zhujiemian::getPetTempInfo(12)->name);
    tap("fanhui");
    tap("fanhui");

    // The reply is cut off after its first brace and cannot be parsed; the loading display has to
    // end all the same.
    prepareReply(cmd::kCollection, "{");
    tap("kuaijie_tujian");
    settle();
    EXPECT_FALSE(isLoading());
}

} // namespace
