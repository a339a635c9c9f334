/*
 * Plays the bag screen as a user would: it taps, holds and drags on the grid, then checks the
 * layers, labels, requests and game data that result. The fixture opens the bag from the home
 * screen and finds pets and tap positions through the grid's cells, so the bag must be showing
 * when those helpers are used. The tours also take pictures on their way.
 */
#include "CData.h"
#include "HostInterface.h"
#include "beibao/ItemPackage.h"
#include "beibao/packItemLock.h"
#include "buzhen/newXiangQing.h"
#include "guide/GuideMgr.h"
#include "tests/support/Tour.h"
#include "widgets/paixu.h"
#include "zhujiemian/zhujiemian.h"

namespace {

class Bag : public test::Game {
protected:
    void openBag() {
        playAtHome();
        hub().setGameBG(false);
        hub().openPackage();
        step();
    }
    [[nodiscard]] ItemPackageLayer* bag() const { return shown<ItemPackageLayer>(); }
    // Looks the cell up at each call, so the point follows the grid when it scrolls or is rebuilt.
    // The cell must exist.
    [[nodiscard]] eng::Vec2 cell(int index) const { return middleOf(bag()->cellAt(index)); }
    [[nodiscard]] heroItemData* petIn(int index) const {
        return bag()->cellAt(index)->find<heroItem>("item_01")->pet();
    }
    [[nodiscard]] int rows() const { return bag()->list()->table()->cellCount(); }
    void showDetails(const PetRef& pet) {
        hub().openXiangQing(pet);
        step();
    }
    // Marks tutorial steps as not done, so that the tutorial has them to show again.
    static void undo(std::initializer_list<int> steps) {
        for (const int id : steps)
            GuideMgr::GetInstance()->setGuideIdState(id, 0, false);
    }
};

using TourBag = test::Tour<Bag>;
INSTANTIATE_TOUR(TourBag);

TEST_P(TourBag, SortingLockingAndLooking) {
    openBag();
    hub().pets().at(2)->isNewInBag = true;
    // Opening the package again builds the grid anew, now with the mark on the third pet.
    hub().openPackage();
    wait(6);
    shot("bag");
    tap("paixu");
    wait(1);
    shot("bag-sort");
    tap("gongji");
    EXPECT_EQ(textOf("paixuguizhe"), "Attack");
    EXPECT_GT(petIn(0)->attack, petIn(9)->attack);
    // With five slots to a row, 17 and 2 are in the same column three rows apart, so this is a
    // straight upward drag.
    drag(cell(17), cell(2));
    wait(1);
    shot("bag-scrolled");

    bag()->list()->reload();
    const PetRef pet = petIn(6);
    tapAt(cell(6));
    EXPECT_EQ(textOf("name"), pet->name);
    wait(1);
    shot("bag-lock");
    tap("xiangqing");
    wait(0.5);
    EXPECT_EQ(textOf("mname"), pet->name);
    shot("pet-details");
    tap("texingtubiao");
    wait(0.5);
    EXPECT_EQ(textOf("label_texing"), pet->specialSkill.name);
    shot("pet-details-trait");
    tap("fanhui");

    tap(pet->locked ? "jiesuo" : "jiasuo");
    waitFor<ItemPackageLayer>();
    // The held reference keeps the state from before the tap. The two differ only because the grid
    // now shows another data object for this pet.
    EXPECT_NE(petIn(6)->locked, pet->locked);
}

TEST_P(TourBag, TheTutorialExplainsTheDetailsAndMovesOnToTheTeam) {
    openBag();
    undo({2004, 2005, 2006, 2007, 10005, 10006});
    showDetails(petIn(3));
    wait(0.6);
    shot("pet-details-tutorial");
    tapAt({320, 400});
    settle();
    EXPECT_FALSE(shown<newXiangQingLayer>());
    EXPECT_TRUE(stepDone(2007));
    EXPECT_EQ(GuideMgr::GetInstance()->getCurGuideId(), 3000);
    EXPECT_TRUE(shown<MaskLayer>());
}

TEST_F(Bag, HasASlotForEveryPetAndEveryFreePlace) {
    openBag();
    for (const auto& [block, z] :
         {std::pair("node_title", 888), {"node_showCount", 888}, {"node_shouming", 888}, {"node_func", 0}})
        EXPECT_EQ(bag()->find(block)->z(), z) << block;
    const int pets = hub().petCount();
    // Capacity below, at and above the number of pets: pets never lose their slot for want of
    // room, and the last case leaves eleven free places.
    for (const int capacity : {0, pets, pets + 11}) {
        gameData().packageSize = capacity;
        hub().openPackage();
        const int slots = std::max(pets, capacity);
        // Rounds up to full rows of five and adds two more: 12 slots give 16 / 5 = 3, plus 2 is 5.
        EXPECT_EQ(rows(), (slots + 4) / 5 + 2);
        bag()->list()->scrollToRow(rows());
        EXPECT_NE(bag()->cellAt(slots - 1), nullptr);
        EXPECT_EQ(bag()->cellAt(slots), nullptr);
    }
    // Relies on the loop having ended with eleven free places; this is the last of them, and
    // tapping it leaves the bag open.
    tapAt(cell(pets + 10));
    EXPECT_TRUE(bag());
}

TEST_F(Bag, ATapInAColumnClicksEvenWhereNoSlotIsDrawn) {
    openBag();
    const int pets = hub().petCount();
    // No free places now follow the pets, so the spot below the last pet has no slot.
    gameData().packageSize = 0;
    hub().openPackage();
    // Cells 0 and 5 are neighbours in one column, so this is the height of a row; y grows upwards.
    const float pitch = cell(0).y - cell(5).y;
    const float between = (cell(0).x + cell(1).x) / 2;
    bag()->list()->scrollToRow(rows());
    const eng::Vec2 last = cell(pets - 1);
    const eng::Vec2 gap{between, last.y};
    for (const auto& [place, clicks] : {std::pair(last - eng::Vec2(0, pitch), 1U), {gap - eng::Vec2(0, pitch), 0U}}) {
        // Cleared for each place, so that the count covers this one tap.
        audio.effects.clear();
        tapAt(place);
        EXPECT_EQ(audio.effects.size(), clicks) << place.x;
        EXPECT_TRUE(bag());
    }
}

TEST_F(Bag, AHoldShowsTheDetailsAndTakesTheNewMark) {
    openBag();
    petIn(7)->isNewInBag = true;
    hub().openPackage();
    const int marks = countPictures("/new.png");
    tapAt((cell(7) + cell(8)) / 2);
    // The steps below look cells up through the bag, so the test cannot go on without it.
    ASSERT_TRUE(bag()) << "a gap between two columns takes no tap";

    hold(cell(7), 0.6);
    EXPECT_EQ(textOf("mname"), petIn(7)->name);
    EXPECT_EQ(countPictures("/new.png"), marks - 1);
    tapAt(cell(2));
    EXPECT_FALSE(shown<packItemLockLayer>()) << "the details keep touches from the bag";
}

TEST_F(Bag, BoughtRoomShowsAtOnce) {
    openBag();
    const int before = gameData().packageSize;
    const int rowsBefore = rows();
    tap("addBag_callBack");
    tap("sure2");
    settle();
    EXPECT_GT(gameData().packageSize, before);
    EXPECT_EQ(textOf("label_man"), std::to_string(gameData().packageSize));
    // The purchase must add enough room to start another row, since rows() grows only in steps of
    // five slots.
    EXPECT_GT(rows(), rowsBefore);
}

TEST_F(Bag, TheSortPopupEndsWithTheFirstTouch) {
    openBag();
    std::string called;
    // The callback adds its caller's name, so the final check on this string also proves that the
    // dismissed popups never called back.
    const auto show = [&](const char* caller) { paixu::show([&called, caller] { called += caller; }); };
    show("outside");
    tapAt({20, 20});
    show("slipped");
    // Pressing an option and letting go elsewhere closes the popup without choosing: the sort
    // index stays at 0.
    drag(middleOf(named("huifu")), {20, 20});
    EXPECT_FALSE(shown<paixu>());
    EXPECT_EQ(gameData().getSortIndex(), 0);

    show("first");
    // A second call leaves one popup on screen, and it answers to the later caller.
    show("second");
    EXPECT_EQ(all<paixu>().size(), 1U);
    tap("zhongzu");
    EXPECT_EQ(called, "second");
    EXPECT_EQ(gameData().getSortIndex(), 7);
}

TEST_F(Bag, TheLockCardSendsOneRequest) {
    openBag();
    const PetRef pet = petIn(1);
    // Changes the pet that the grid holds, before the tap, because the card reads these values
    // when it opens.
    pet->level = pet->maxLevel;
    pet->activeSkill = {};
    tapAt(cell(1));
    EXPECT_EQ(shown<packItemLockLayer>()->find<eng::Label>("lv")->text(), "MAX");
    EXPECT_EQ(textOf("skillDec"), getConfigOfchinese("skillDecEmpty"));
    EXPECT_EQ(countPictures("xuanzhe_xing.png"), pet->star);
    // The card fills the remaining places with empty stars: a pet with 3 of 5 shows three full and
    // two empty.
    EXPECT_EQ(countPictures("xuanzhe_xing02.png"), pet->maxStar - pet->star);

    // With the request swallowed the card stays open, so the second tap reaches the same button
    // and must not send again.
    swallow(cmd::kLockPet);
    tap(pet->locked ? "jiesuo" : "jiasuo");
    tap(pet->locked ? "jiesuo" : "jiasuo");
    step(10);
    EXPECT_EQ(requests(cmd::kLockPet).size(), 1U);
    EXPECT_EQ(lastRequest(cmd::kLockPet)["petId"].asInt(), pet->chaid);
    tap("fanhui");
    EXPECT_TRUE(bag());
}

TEST_F(Bag, DetailsOfEveryTemplateAndOfAnUnknownOneCanBeShown) {
    openBag();
    for (const tb_pet_template_ItemData* row : gameData().getAllTemplatePet()) {
        showDetails(zhujiemian::getPetTempInfo(row->id));
        EXPECT_EQ(textOf("mno"), std::to_string(row->id));
        tap("fanhui");
    }
    // No template has this id. The page must still open, with the stand-by skill text, no
    // experience and no trait button.
    showDetails(zhujiemian::createPetData(parseJson(R"({"chaid": 9, "tempid": 9999, "level": 1})")));
    EXPECT_EQ(textOf("skill"), getConfigOfchinese("skillDec"));
    EXPECT_EQ(textOf("exp"), "0");
    EXPECT_FALSE(named("texingtubiao"));
}

TEST_F(Bag, TheCollectionBookSharesOnlyWhatWasCollected) {
    openBag();
    // The mode is set before the details open, since it decides whether they offer sharing.
    gameData().openMode = OpenMode::CollectionBook;
    showDetails(zhujiemian::getPetTempInfo(58));
    EXPECT_FALSE(named("share"));
    tap("fanhui");

    gameData().setCollectPetID(58);
    showDetails(zhujiemian::getPetTempInfo(58));
    tap("share");
    // at(0) throws if nothing was shared, so the test also fails when the tap has no effect.
    EXPECT_EQ(hostCalls(HostCall::Share).at(0)["title"].asString(), getConfigOfchinese("share_title_xiangqing"));
}

TEST_F(Bag, LeavingTheDetailsOfAnEvolvedPetRestoresTheGridsMode) {
    openBag();
    const PetRef pet = petIn(0);
    gameData().openMode = OpenMode::EvolutionDone;
    showDetails(pet);
    tap("fanhui");
    EXPECT_EQ(gameData().openMode, OpenMode::EvolutionPetChoice);
    EXPECT_FALSE(shown<newXiangQingLayer>());

    // The tutorial's closing words lead the same way.
    undo({10006});
    // Leaving the details above changed the mode, so it has to be set again for the second way
    // out.
    gameData().openMode = OpenMode::EvolutionDone;
    showDetails(pet);
    tapAt({320, 400});
    EXPECT_EQ(gameData().openMode, OpenMode::EvolutionPetChoice);
    EXPECT_FALSE(shown<newXiangQingLayer>());
}

} // namespace
