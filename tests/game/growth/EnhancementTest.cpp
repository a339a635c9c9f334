/*
 * Plays the feeding of pets to a base pet, from the picker through the effect to the result, and
 * the ways it can be refused or fail. The base travels between screens as gameData()'s selected
 * item and the food as gameData().materialPets; tests that skip the menus set these and open a
 * screen through hub(). For the result screen, the selected item is the record from before, and
 * its chaid leads to the pet as it is now.
 */
#include "buzhen/newXiangQing.h"
#include "qianghua/jh_zhuansheng.h"
#include "qianghua/qh_attribute.h"
#include "qianghua/qh_beibao1.h"
#include "qianghua/qh_effect.h"
#include "qianghua/qh_startUp.h"
#include "tests/game/growth/GrowthFixture.h"

namespace {

using testing::ElementsAre;

constexpr int kFox = 2;
constexpr int kSmallSnack = 238;

using Enhancement = test::GrowthGame;
using TourEnhancement = test::Tour<Enhancement>;
INSTANTIATE_TOUR(TourEnhancement);

/// The status bar has labels of the same names.
std::string onScreen(const std::string& name) {
    return hub().currentScreen()->find<eng::Label>(name)->text();
}

std::vector<int> chosenIds() {
    std::vector<int> ids;
    for (const heroItemData* pet : gameData().materialPets)
        ids.push_back(pet->chaid);
    return ids;
}

TEST_P(TourEnhancement, FromTheMenuToTheResult) {
    playAtHome();
    keepOnlyTeams();
    const int base = givePet(kFox, 12);
    const std::vector<int> food{givePet(kSmallSnack), givePet(239), givePet(13), givePet(1), givePet(1)};
    givePet(1, 10);
    hub().getPetInfo(base)->isNewInBag = true;
    tap("kuaijie_huanshou");
    wait(6);
    shot("pet-menu");
    tapText("Enhance");
    wait(6);
    shot("enhance-pets");

    tapPet(base);
    tap("xuanze");
    wait(6);
    shot("enhance-empty");
    EXPECT_FALSE(isEnabled("label_qianghua"));
    tap("sucai3");
    for (const int petId : food)
        tapPet(petId);
    wait(6);
    shot("enhance-food");
    const int fullValue = numberOf("label02");
    tap("qianghua01_ok");
    wait(6);
    shot("enhance");
    // Both prices in these tests fit 100 coins for each base level and food pet: 100 * 12 * 5 =
    // 6000 here, and 100 * 3 * 1 = 300 in TheCoinsMustBeEnoughButNoMore.
    EXPECT_EQ(textOf("coin"), "6000");
    EXPECT_EQ(textOf("skill"), "50%");
    EXPECT_LT(numberOf("getexp"), fullValue) << "two of them are of its own race";
    const int promisedLevel = numberOf("reachlv");
    const int coins = gameData().coin;

    tap("kaishiqianghua");
    waitFor<qh_effectLayer>();
    // The request numbers the food in the order of the taps, so tid5 is the fifth.
    EXPECT_EQ(lastRequest(cmd::kEnhance)["tid5"].asInt(), food.back());
    EXPECT_TRUE(gameData().materialPets.empty());
    for (const char* moment : {"1", "2", "3", "4"}) {
        wait(1.05);
        shot(std::string("enhance-effect-") + moment);
        tapAt({67, 56});
    }
    EXPECT_EQ(textOf("jieguo"), getConfigOfchinese(formatText("success_level_%d", gameData().successLevel)));

    waitFor<qh_attributeLayer>();
    EXPECT_EQ(onScreen("lv"), "12");
    tap("continueEnhancedClick");
    // This catches the label while it counts, for the shot; the final level is compared only after
    // the longer wait.
    stepUntil([] { return onScreen("lv") == "14"; });
    wait(0.1);
    shot("enhance-result");
    wait(5);
    const PetRef grown = hub().getPetInfo(base);
    EXPECT_GE(grown->level, promisedLevel);
    EXPECT_EQ(onScreen("lv"), std::to_string(grown->level));
    EXPECT_EQ(onScreen("exp"), std::to_string(grown->exp));
    EXPECT_EQ(gameData().coin, coins - 6000);
    // For a pet that is gone, the hub answers with a record whose chaid is 0.
    EXPECT_EQ(hub().getPetInfo(food.front())->chaid, 0);

    tap("continueEnhancedClick");
    waitFor<qh_startUpLayer>();
    EXPECT_EQ(numberOf("hp"), grown->hp);
    // No food is chosen any more, so the next enhancement costs nothing yet.
    EXPECT_EQ(textOf("coin"), "0");
}

TEST_F(Enhancement, OnlySparePetsCanBeTickedAndFiveAtMost) {
    playAtHome();
    keepOnlyTeams();
    const int base = givePet(kFox);
    const int locked = givePet(13, 1, [](server::Pet& pet) { pet.locked = true; });
    std::vector<int> spare(6);
    std::ranges::generate(spare, [this] { return givePet(kSmallSnack); });
    openEnhancement(base);
    tap("sucai1");
    // The eight pets given above (base, locked and six spare) are the only ones outside a team, so
    // all others carry the mark.
    EXPECT_EQ(countPictures("label_use.png"), hub().petCount() - 8);
    EXPECT_EQ(countPictures("biandui_leader.png"), 1);

    for (const int refused : {base, locked, savedCharacter().teams[1]}) {
        EXPECT_TRUE(isGreyed(cellOf(refused)));
        tapPet(refused);
    }
    EXPECT_TRUE(chosenIds().empty());
    for (const int petId : spare)
        tapPet(petId);
    EXPECT_EQ(countPictures("dagou.png"), 5);
    EXPECT_TRUE(isGreyed(cellOf(spare[5])));
    // Unticking one of the five makes room for spare[5], which joins at the end: 0, 2, 3, 4, 5.
    tapPet(spare[1]);
    tapPet(spare[5]);
    EXPECT_THAT(chosenIds(), ElementsAre(spare[0], spare[2], spare[3], spare[4], spare[5]));

    tap("fanhui");
    // Five snacks at 300 each.
    EXPECT_EQ(textOf("getexp"), "1500");
    tap("kuaijie_shouye");
    EXPECT_TRUE(chosenIds().empty());
}

TEST_F(Enhancement, ATapBetweenTwoColumnsOfAPickerIsSilentButTheEvolutionGridClicks) {
    playAtHome();
    const int base = givePet(kFox);
    // The last value is the number of sounds that a tap in the gap between two cells makes.
    const std::tuple<const char*, std::function<void()>, std::size_t> grids[] = {
        {"base picker", [] { hub().openqh_beibao(); }, 0},
        {"food picker",
         [&] {
             gameData().setSelectItem(hub().getPetInfo(base));
             hub().openXuanzeBeibao();
         },
         0},
        {"evolution grid", [] { hub().openjh_beibao(); }, 1},
    };
    for (const auto& [grid, open, clicks] : grids) {
        open();
        wait(1);
        const auto pets = hub().getallItem();
        const eng::Rect left = cellOf(pets.at(0)->chaid)->windowBounds();
        const eng::Rect right = cellOf(pets.at(1)->chaid)->windowBounds();
        ASSERT_LT(left.maxX(), right.x) << grid;
        audio.effects.clear();
        // Halfway between the right edge of one cell and the left edge of the next; the check
        // above makes sure that there is such a gap.
        tapAt({(left.maxX() + right.x) / 2, left.middle().y});
        EXPECT_EQ(audio.effects.size(), clicks) << grid;
        tapAt(left.middle());
        // The sounds of the first tap are not cleared, so the tap on a cell adds one: 1 in the
        // pickers, 2 in the grid.
        EXPECT_EQ(audio.effects.size(), clicks + 1) << grid;
        hub().openzhuangtaiLoad();
        step();
    }
}

TEST_F(Enhancement, AFailureStaysOnTheScreenWithItsFood) {
    playAtHome();
    const int food = givePet(kSmallSnack);
    openEnhancement(givePet(kFox), {food});
    // A reply cut short, one that is not an object, and a proper refusal. The food must survive
    // each, since the next round uses it without choosing again.
    for (const char* reply : {"{\"resu", "[]", R"({"result": false, "message": "server_fault"})"}) {
        prepareReply(cmd::kEnhance, reply);
        tap("kaishiqianghua");
        settle();
        EXPECT_FALSE(isLoading());
        EXPECT_TRUE(shown<qh_startUpLayer>());
        EXPECT_THAT(chosenIds(), ElementsAre(food));
    }
    waitForBox("server_fault");
}

TEST_F(Enhancement, TheCoinsMustBeEnoughButNoMore) {
    playAtHome();
    const int base = givePet(kFox, 3);
    const int food = givePet(kSmallSnack);
    // One coin less than the price of 300; the second half of the test has exactly 300.
    editPlayer([](server::Player& player) { player.coins = 299; });
    openEnhancement(base, {food});
    EXPECT_TRUE(isRed("coin"));
    tap("kaishiqianghua");
    waitForBox("not_enough_money");
    tap("sure1");
    EXPECT_TRUE(requests(cmd::kEnhance).empty());

    editPlayer([](server::Player& player) { player.coins = 300; });
    tap("kaishiqianghua");
    waitFor<qh_effectLayer>();
    EXPECT_TRUE(named("ball01"));
    wait(1);
    EXPECT_FALSE(named("ball02"));
}

TEST_F(Enhancement, LookingAtTheFoodDoesNotMakeItTheBase) {
    playAtHome();
    const int base = givePet(kFox);
    const int food = givePet(kSmallSnack);
    openEnhancement(base, {food});
    hold(middleOf(named("sucai1")), 0.6);
    EXPECT_EQ(textOf("mname"), hub().getPetInfo(food)->name);
    tap("fanhui");
    // The second slot holds no food. The screen that this opens works on the selected item, which
    // must still be the base after the food was looked at.
    hold(middleOf(named("sucai2")), 0.6);
    waitFor<jh_zhuanshengLayer>();
    EXPECT_EQ(gameData().getSelectItem()->chaid, base);

    tap("qianghua01_ok");
    tap("micon");
    waitFor<newXiangQingLayer>(1);
}

TEST_F(Enhancement, ASnackCannotBeTheBase) {
    playAtHome();
    keepOnlyTeams();
    const int snack = givePet(kSmallSnack);
    openMenuRow("Enhance");
    EXPECT_TRUE(isGreyed(cellOf(snack)));
    tapPet(snack);
    EXPECT_TRUE(shown<newXiangQingLayer>());
}

TEST_F(Enhancement, TheCountingEndsOnItsLastFrameAndATouchShowsTheRecordWithoutTheSkillMark) {
    playAtHome();
    const PetRef after = hub().getPetInfo(givePet(kFox, 5, [](server::Pet& pet) { pet.skillLevel = 2; }));
    // A record whose bar is half full of a level twice as long as the table's.
    const int need = gameData().getConfigOftb_pet_experience(5, templateOf(*after).exp_type);
    // The record holds need out of 2 * need, so its bar is half full. With a need of 100, the
    // count ends at half of the table's 100, which is 50, and the touch then shows the record's
    // own 100.
    after->levelExp = 2 * need;
    after->exp = need;
    const PetRef before = zhujiemian::getPetTempInfo(kFox);
    before->chaid = after->chaid;
    before->level = 5;
    before->exp = 0;
    before->levelExp = need;
    gameData().setSelectItem(before);
    hub().openQianghuaAti();
    wait(2);
    EXPECT_EQ(onScreen("exp"), std::to_string(need / 2));
    EXPECT_TRUE(named("upSkillLv"));
    tapAt({320, 480});
    EXPECT_EQ(onScreen("exp"), std::to_string(need));
    EXPECT_FALSE(named("upSkillLv"));
}

TEST_F(Enhancement, TheResultEndsWhateverTheRecordsSay) {
    playAtHome();
    const int petId = givePet(kFox, 5, [](server::Pet& pet) { pet.skillLevel = 2; });
    const auto showResultOf = [this](const PetRef& before) {
        gameData().setSelectItem(before);
        hub().openQianghuaAti();
        wait(2);
    };

    const PetRef before = zhujiemian::getPetTempInfo(kFox);
    before->chaid = petId;
    // A level length of 0, a level equal to the real one and a level above it must all still let
    // the counting end.
    before->levelExp = 0;
    showResultOf(before);
    EXPECT_EQ(onScreen("lv"), "5");
    before->level = 5;
    showResultOf(before);
    EXPECT_FALSE(named("upSkillLv")) << "the bar had nowhere to go, so the counting ended before it";
    // Level 9 is above the pet's real 5, so the label stays at 9 until a touch shows the record.
    before->level = 9;
    showResultOf(before);
    EXPECT_EQ(onScreen("lv"), "9") << "the counting had nowhere to go";
    tapAt({320, 480});
    EXPECT_EQ(onScreen("lv"), "5");

    EXPECT_TRUE(named("nextexp"));
    showResultOf(hub().getPetInfo(givePet(kFox, before->maxLevel)));
    EXPECT_FALSE(named("nextexp")) << "there is no next level";

    before->chaid = 1;
    showResultOf(before);
    tap("fanhui");
    EXPECT_TRUE(shown<qh_beibao1Layer>());
}

} // namespace
