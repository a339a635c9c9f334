/*
 * Checks the victory screen: its stars, the experience bar with its level-ups, the loot and the
 * buttons at the end. Results are made up and shown in an empty battle, while the player's level
 * and pets are edited on the server side, because the screen compares them with what was noted
 * when the battle began. The parts of the screen run one after another, so many tests step through
 * time and look at what is visible, enabled or heard at a given moment. The counting label and the
 * reveal of a new pet are also tested on their own.
 */
#include "HostInterface.h"
#include "battle/result/CountUp.h"
#include "engine/layout/Timelines.h"
#include "tests/game/results/ResultScreens.h"
#include "widgets/upLevel.h"
#include "zhaohuan/newPetEffect.h"

namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;

using CountUp = test::GameStage;

TEST_F(CountUp, StepsByTenthsAndEndsOnItsTarget) {
    const auto numbersShown = [&](int target) {
        auto* label = scene()->addChild(eng::Label::create("", 20));
        countUp(label, target, 0.8F);
        std::vector<int> shown;
        for (int tick = 0; tick < 120; ++tick) {
            step();
            // Keeps a number only when it is visible and differs from the last. The text is parsed
            // on each tick, so countUp() has to put a number into the empty label by the first
            // one.
            if (const int number = std::stoi(label->text());
                label->isVisible() && (shown.empty() || shown.back() != number))
                shown.push_back(number);
        }
        // Whatever the label's size does while counting, it must end at its normal scale.
        EXPECT_FLOAT_EQ(label->scaleX(), 1) << "target " << target;
        return shown;
    };
    EXPECT_THAT(numbersShown(0), ElementsAre(0));
    EXPECT_THAT(numbersShown(5), ElementsAre(0, 1, 2, 3, 4, 5));
    // A tenth of 31 is 3.1, rounded up to steps of 4. After 24 the label goes straight to the
    // target, so neither 28 nor a number above 31 appears.
    EXPECT_THAT(numbersShown(31), ElementsAre(0, 4, 8, 12, 16, 20, 24, 31));
}

class Victory : public test::ResultScreens {
protected:
    Victory() { enterEmptyBattle(); }

    std::string slot(int number) { return named<eng::Sprite>(formatText("jiangli%02d", number))->pictureName(); }
};

TEST_F(Victory, ShowsTheStarsOfThisBattleAndSealsAPerfectStage) {
    // The conditions met in this battle, the stars the stage had before, and what the screen
    // should show: its stars, the seal being won now, or the seal won earlier.
    struct Case {
        StarFlags met;
        int before, stars;
        bool get, got;
    };
    // The seal is won only on the way to three stars. A stage that already had all three shows the
    // earlier seal, even if this battle earned just two.
    for (const Case& c : {Case{{1, 1, 1}, 2, 3, true, false}, Case{{1, 1, 1}, 3, 3, false, true},
                          Case{{1, 0, 1}, 3, 2, false, true}, Case{{0, 0, 0}, 0, 0, false, false}}) {
        // The record of sounds is emptied for each case, so the counts below belong to that case
        // alone.
        audio.effects.clear();
        showVictory(jsonObject(), c.met, c.before);
        wait(2);
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(named(formatText("getStar%d", n)) != nullptr, n <= c.stars);
            EXPECT_EQ(named(formatText("label_require%d", n))->opacity(), c.met[n - 1] == 1 ? 255 : 75);
        }
        EXPECT_EQ(named("get") != nullptr, c.get);
        EXPECT_EQ(named("got") != nullptr, c.got);
        EXPECT_EQ(timesPlayed(PlayerMgr::SE_GETSTAR), c.stars);
        EXPECT_EQ(timesPlayed(PlayerMgr::SE_GET), c.get ? 1 : 0);
    }
}

TEST_F(Victory, CelebratesEveryLevelEvenOneReachedToThePoint) {
    const int level = gameData().playerRecord.level;
    const auto required = [](int of) { return gameData().getConfigOfLevel(of)->ExpRequired; };
    // With 0 left over the second level is reached exactly, so the bar must end empty and the
    // whole requirement is still to go. The other case ends halfway.
    for (const int rest : {0, required(level + 2) / 2}) {
        editPlayer([&](server::Player& player) {
            player.level = level + 2;
            player.exp = rest;
        });
        showVictory(jsonObject({{"money", 1234}, {"exp", 900}}));
        // Read before any time passes, so the bar still stands where the battle began. That start
        // was noted once in the constructor, and editing the player does not move it.
        EXPECT_FLOAT_EQ(named("exp")->scaleX(), 1.F * levelMap().getBattleBeginExp() / required(level));
        wait(5);
        EXPECT_EQ(all<upLevelLayer>().size(), 2);
        EXPECT_NEAR(named("exp")->scaleX(), rest == 0 ? 0 : 0.5, 0.02);
        EXPECT_EQ(textOf("label_next"), std::to_string(required(level + 2) - rest));
        EXPECT_EQ(textOf("label_coin"), "1234");
    }
    // Two levels in each of two rounds, as the sounds are not cleared in between.
    EXPECT_EQ(timesPlayed(PlayerMgr::SE_SHENGJI), 4);
}

TEST_F(Victory, ANewPetsRevealNeverHidesALevelUp) {
    // One level that is reached just before the reveal would come, and two of which the second would come under it.
    const int level = gameData().playerRecord.level;
    const int experience = gameData().playerRecord.exp;
    const auto required = [](int of) { return gameData().getConfigOfLevel(of)->ExpRequired; };
    struct Case {
        int gained, newPet;
    };
    // The first gain fills the current level and leaves 20 points over, so it brings one level.
    // The second also fills the level after it, with 5 to spare, and brings two.
    for (const Case c : {Case{required(level) - experience + 20, 57},
                         Case{required(level) - experience + required(level + 1) + 5, 58}}) {
        const int gained = c.gained;
        editPlayer([&](server::Player& player) {
            // The second round has to begin from the same level and experience as the first, which
            // has already raised both.
            player.level = level;
            player.exp = experience;
            player.gainExperience(gained);
        });
        const int levels = gameData().playerRecord.level - level;
        showVictory(jsonObject({{"exp", gained}, {"petIdList", winPets({c.newPet})}}));
        int covered = 0;
        bool revealed = false;
        for (int tick = 0; tick < 20 * 60; ++tick) {
            step();
            revealed = revealed || shown<newPetEffect>();
            // A level-up counts as covered on each tick on which its animation still plays while
            // the reveal is open. Looking at every tick also finds an overlap that lasts for just
            // a moment.
            for (const upLevelLayer* effect : all<upLevelLayer>())
                covered += shown<newPetEffect>() && !effect->timelines()->playing().empty() ? 1 : 0;
        }
        EXPECT_TRUE(revealed);
        EXPECT_EQ(all<upLevelLayer>().size(), levels);
        EXPECT_EQ(covered, 0) << "ticks a level-up spent under the reveal, of " << levels;
        EXPECT_NEAR(named("exp")->scaleX(), 1.F * gameData().playerRecord.exp / required(gameData().playerRecord.level),
                    0.02);
    }
}

TEST_F(Victory, NamesWhatEachSlotHoldsOnceItIsShown) {
    const auto nameOf = [](int item) { return getLanguageDec(gameData().getConfigOftb_stuff(item)->item_name); };
    // Item 3 is there twice on purpose: equal items keep a slot each and are not added up.
    showVictory(jsonObject({{"petIdList", winPets({13})}, {"stuffIdDict", jsonArray({3, 11, 3})}}));
    EXPECT_EQ(textOf("lootName01"), zhujiemian::getPetTempInfo(13)->name);
    // The pet's name can be read at once, but an item's name would give away what is in a box that
    // has not been opened.
    for (const char* closed : {"lootName02", "lootName03", "lootName04"})
        EXPECT_FALSE(named(closed)) << closed;
    EXPECT_FALSE(named("lootName05"));
    stepUntil([&] { return isEnabled("share"); });
    EXPECT_EQ(textOf("lootName02"), nameOf(3));
    EXPECT_EQ(textOf("lootName03"), nameOf(11));
    EXPECT_EQ(textOf("lootName04"), nameOf(3));
    EXPECT_FALSE(named("lootName05"));
    // If both items had the same name, the checks above could not tell their order.
    EXPECT_NE(nameOf(3), nameOf(11));
}

TEST_F(Victory, RevealsPetsThenItemsAndOnlyThenLetsThePlayerGo) {
    Json::Value pets = winPets({13, 57, 15});
    // No pet has this id. It must be skipped without leaving a gap, so the pets 13, 57 and 15 fill
    // slots 1 to 3 and the items follow from slot 4.
    pets.insert(1, 424242);
    showVictory(jsonObject({{"petIdList", pets}, {"stuffIdDict", jsonArray({3, 11, 4, 5})}, {"gold", 30}}));
    EXPECT_EQ(slot(2), gameData().getPetIcomName(57));
    EXPECT_THAT(slot(4), EndsWith("box.png"));

    wait(2.2);
    // Comes before the button is enabled, so it must not close the screen, and the reveal still
    // has to appear.
    tap("fanhui");
    waitFor<newPetEffect>();
    EXPECT_EQ(textOf("mname"), zhujiemian::getPetTempInfo(57)->name);
    stepUntil([&] { return isEnabled("fanhui"); });
    EXPECT_FALSE(shown<newPetEffect>());
    // The way back opens once the pets are done, but sharing waits until the last item has been
    // shown.
    EXPECT_FALSE(isEnabled("share"));

    stepUntil([&] { return isEnabled("share"); });
    EXPECT_THAT(slot(4), EndsWith("sucai_3.png"));
    EXPECT_THAT(slot(5), EndsWith("sucai_11.png"));
    // Three pets and four items, one sound for each slot.
    EXPECT_EQ(timesPlayed(PlayerMgr::SE_RESULT), 7);
    EXPECT_EQ(timesPlayed(PlayerMgr::SE_ZHANSHI), 1);
    EXPECT_EQ(boxText(), doChinese("passRewardGold", levelMap().getNameZhangJie(), 30));
}

TEST_F(Victory, SaysSoWhenNothingDropped) {
    // The caption and the slots' wells take the same place.
    showVictory(jsonObject());
    EXPECT_TRUE(sees(getConfigOfchinese("result_noLoot")));
    // One well is drawn for each thing won, so none may be left under the caption.
    EXPECT_EQ(countPictures("well_light.png"), 0);
    showVictory(jsonObject({{"petIdList", winPets({13})}}));
    EXPECT_FALSE(sees(getConfigOfchinese("result_noLoot")));
    EXPECT_EQ(countPictures("well_light.png"), 1);
    showVictory(jsonObject({{"stuffIdDict", jsonArray({3, 4})}}));
    EXPECT_FALSE(sees(getConfigOfchinese("result_noLoot")));
    EXPECT_EQ(countPictures("well_light.png"), 2);
}

TEST_F(Victory, CanBeLeftWhileItemsAreStillComing) {
    showVictory(jsonObject({{"stuffIdDict", jsonArray({1, 2, 3})}}));
    EXPECT_FALSE(named("star4"));
    stepUntil([&] { return isEnabled("fanhui"); });
    tap("fanhui");
    wait(3);
    EXPECT_FALSE(shown<battleResultLayer>());
    // Three items were due, but the player left after the first sound. The wait gives the other
    // two time to be heard if leaving had not stopped them.
    EXPECT_EQ(timesPlayed(PlayerMgr::SE_RESULT), 1);
}

TEST_F(Victory, RatingSharingAndTheFanPageGoThroughTheHost) {
    showVictory(jsonObject({{"OpenPraise", "https://example.org/rate"}}));
    waitForBox("PraiseStr");
    tapCaption("PraiseSure");
    waitForBox("PraiseRewardResult");
    tapCaption("btn_ok");
    tap("fans");
    EXPECT_THAT(openedLinks, ElementsAre("https://example.org/rate", currentHost().settings.socialUrl));
    // The type tells the host which page is meant: 1 for rating, 2 for the fan page.
    EXPECT_EQ(hostCalls(HostCall::OpenLink).at(0)["type"].asInt(), 1);
    EXPECT_EQ(hostCalls(HostCall::OpenLink).at(1)["type"].asInt(), 2);

    tap("share");
    settle();
    EXPECT_EQ(hostCalls(HostCall::Share).at(0)["title"].asString(), getConfigOfchinese("share_title_battleResult"));
    EXPECT_EQ(requests(cmd::kSharedBattle).size(), 1);
}

using NewPetReveal = test::GameStage;

TEST_F(NewPetReveal, ChoosesBallAndRarityByStars) {
    // Nothing has been selected yet, and the effect must still be created, just without a picture
    // of a pet.
    EXPECT_FALSE(newPetEffect::create()->find<eng::Sprite>("monster")->hasPicture());

    struct Case {
        int star;
        const char *ball, *rarity;
    };
    for (const Case& c : {Case{2, "tong.png", ""}, Case{3, "yin.png", ""}, Case{4, "jin.png", "rarity_common"},
                          Case{6, "hong.png", "rarity_super"}}) {
        const PetRef pet = zhujiemian::getPetTempInfo(44);
        pet->star = c.star;
        // The effect takes its pet from the selected item, so the stars have to be changed and the
        // pet selected before it is created.
        gameData().setSelectItem(pet);
        auto* effect = scene()->addChild(newPetEffect::create());
        effect->announce({});
        wait(3);
        EXPECT_THAT(effect->find<eng::Sprite>("ball01")->pictureName(), EndsWith(c.ball));
        // Below four stars there is no rarity label at all, so a missing label is compared as an
        // empty text.
        EXPECT_EQ(named("jieguo") ? textOf("jieguo") : "", *c.rarity ? getConfigOfchinese(c.rarity) : "");
        effect->removeFromParent();
    }
}

} // namespace
