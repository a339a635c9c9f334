/*
 * Follows the way from the chapter list over the stage list to a stage's summary, its monster
 * previews and its star reward, for adventure and event chapters alike. Tests set the state
 * through editPlayer or a prepared reply, move with go, and look rows up by id. A stage id is its
 * chapter times 100 plus a number, so 10203 is the third stage of chapter 102. The chosen chapter
 * and stage live in levelMap, from which screens opened directly take them.
 */
#include "guide/MaskLayer.h"
#include "maoxian/MonsterInfoLook.h"
#include "tests/game/stages/OnTheMap.h"
#include "widgets/CustomPopTest.h"

using server::Player;
using ::testing::ElementsAre;

namespace {

class Maps : public test::OnTheMap {
protected:
    Maps() { playAtHome(); }

    [[nodiscard]] bool canClaim() const { return isEnabled("receiveAwards"); }
};

TEST_F(Maps, TheAdventureListsWhatWasReachedNewestFirst) {
    openAdventure();
    EXPECT_THAT(rows(), ElementsAre(102, 101));
    EXPECT_TRUE(row(102)->find("guanka_new01"));
    EXPECT_TRUE(row(101)->find("guanka_clear01"));

    go(row(102));
    EXPECT_EQ(textOf("label_biaoti"), "Tidewater Coast");
    EXPECT_THAT(rows(), ElementsAre(10204, 10203, 10202, 10201));
    EXPECT_EQ(textIn(kNextStage, "label_energy"), "Stamina 6");
    EXPECT_TRUE(row(kNextStage)->find("guanka_new01"));
    // Only 10203 sparkles: it has all three stars and an unclaimed reward, while 10201 has two
    // stars and 10204 none.
    EXPECT_THAT((std::array{starsIn(10204), starsIn(10203), starsIn(10201)}), ElementsAre(0, 3, 2));
    EXPECT_THAT((std::array{sparkles(10204), sparkles(10203), sparkles(10201)}), ElementsAre(false, true, false));
    // A boss is drawn at the scale of the layout's boss alone.
    EXPECT_FLOAT_EQ(row(kNextStage)->find("boss1")->scaleX(), 0.49F);
    const eng::Node* info = row(kNextStage)->find("xiangqing");
    ASSERT_TRUE(info);
    // The caption is looked up by type, as the button's first child that is a label.
    const auto caption = std::ranges::find_if(
        info->children(), [](auto& child) { return dynamic_cast<const eng::Label*>(child.get()) != nullptr; });
    ASSERT_NE(caption, info->children().end()) << "the caption stands on the button";
    EXPECT_EQ((*caption)->position(), info->size().middle());
    EXPECT_EQ((*caption)->anchor(), eng::Vec2(0.5F, 0.5F));

    go("fanhui");
    go("menuitemReturn");
    EXPECT_TRUE(hub().isOpen(HubScreen::Home));
}

TEST_F(Maps, NeitherMapListShadesARowUnderTheFingerNorHoldsTouchesBeforeItsLesson) {
    openAdventure();
    // Winds the tutorial back so that a lesson is due on the stage list. Until its mask appears,
    // the list must take touches as usual.
    rewindTutorial(7005);
    const eng::Vec2 chapter = middleOf(row(102));
    eng::touches().press(chapter);
    // One step with the finger still down is the moment at which a row would be shaded.
    step();
    EXPECT_EQ(row(102)->childByTag(Row::kBackgroundTag)->color(), eng::kWhite) << "nor does the chapter list";
    eng::touches().release(chapter);
    step(3);
    ASSERT_TRUE(hub().isOpen(HubScreen::AdventureStages));
    go("fanhui");
    tap(row(102));
    // A few steps and not a full wait: the list is already open, but the mask must not be up yet.
    step(3);
    ASSERT_TRUE(hub().isOpen(HubScreen::AdventureStages));
    EXPECT_FALSE(shown<MaskLayer>());
    wait(1);

    const eng::Vec2 middle = middleOf(row(10201));
    eng::touches().press(middle);
    step();
    EXPECT_EQ(row(10201)->childByTag(Row::kBackgroundTag)->color(), eng::kWhite);
    eng::touches().release(middle);
}

TEST_F(Maps, EachChapterHasItsOwnScenery) {
    // A set drops duplicates, so four entries at the end prove that no two chapters share a
    // picture.
    std::set<std::string> seen;
    for (const int chapter : {101, 102, 201, 301}) {
        openChapter(chapter);
        const auto* land = named<eng::Sprite>("land");
        EXPECT_EQ(land->pictureName(), fmt::format("maps/land_{}.png", chapter));
        seen.insert(land->pictureName());
        openInfo(chapter * 100 + 1);
        EXPECT_EQ(named<eng::Sprite>("sky")->pictureName(), fmt::format("maps/sky_{}.png", chapter));
    }
    EXPECT_EQ(seen.size(), 4U);
}

TEST_F(Maps, EventsShowTheirTimeBonusAndTickets) {
    const double now = CData::getCurTime();
    // The end is a point in time except for an event chapter of kind 0, where it is the number of
    // tickets: 2 gives "Tickets: 2". The rate is in percent, so 150 reads x1.5.
    const auto event = [](int chapter, int kind, double end) {
        return jsonObject({{"fbIdList", jsonArray({chapter})}, {"fbType", kind}, {"fbRate", 150}, {"endTime", end}});
    };
    // Remaining times are rounded down: 53 hours give 2d, 3030 seconds 50 min and 7300 seconds 2h,
    // while an end already past gives 0 min. Chapter 999 gets no row, and 101 and 102 belong to
    // the adventure, so the event list has three rows in the order of the reply.
    const Json::Value events = jsonArray({event(202, 3, now + 53 * 3600), event(301, 0, 2), event(201, 9, now - 4000),
                                          event(999, 2, now), event(102, 5, now + 3030), event(101, 0, now + 7300)});
    openAdventure();
    prepareReply(cmd::kOpenEventChapters, writeJson(jsonObject({{"data", events}})));
    go("huodong");
    EXPECT_THAT(rows(), ElementsAre(202, 301, 201));
    EXPECT_EQ(textIn(202, "label_01a"), "2d left");
    EXPECT_EQ(textIn(202, "label_02a"), "Coins x1.5");
    EXPECT_EQ(textIn(301, "label_01a"), "Tickets: 2");
    EXPECT_EQ(textIn(201, "label_01a"), "0 min left");
    // Kinds 9 and 0 have no bonus text; the joined string is empty only if both labels are.
    EXPECT_EQ(textIn(201, "label_02a") + textIn(301, "label_02a"), "");
    // A row with tickets must look like one with a time, so the box and its text may not shift.
    for (const char* piece : {"time_bg", "label_01a"})
        EXPECT_EQ(row(301)->find(piece)->position(), row(202)->find(piece)->position()) << piece;
    EXPECT_EQ(row(202)->find("label_01c")->anchor(), eng::Vec2());

    go(row(301));
    // The kind of event is chosen with the row, so going back and taking another chapter must
    // replace it.
    EXPECT_EQ(levelMap().getSelectFBType(), DungeonType::TicketEvent);
    go("fanhui");
    go(row(202));
    EXPECT_EQ(levelMap().getSelectFBType(), DungeonType::TimedEvent);
    EXPECT_THAT(rows(), ElementsAre(20201, 20202, 20203));

    go("fanhui");
    go("maoxian");
    EXPECT_EQ(textIn(102, "label_01a"), "50 min left");
    EXPECT_EQ(textIn(101, "label_01a"), "2h left") << "an adventure chapter counts no tickets";
    go(row(102));
    // Kind 5 applies the rate to the stamina: 6 x 1.5 is 9.
    EXPECT_EQ(textIn(kNextStage, "label_energy"), "Stamina 9");
}

TEST_F(Maps, ALowLevelAFullBagAndTooLittleStaminaEachGetTheirMessage) {
    // One level below what the stage asks for, with room in the bag so that the level is the only
    // obstacle.
    editPlayer([](Player& me) {
        me.level = 4;
        me.extraBagSlots = 100;
    });
    openAdventure();
    EXPECT_FALSE(named("huodong"));
    go(row(102));
    EXPECT_TRUE(row(kNextStage)->find("guanka_lock01"));
    go(row(kNextStage));
    EXPECT_EQ(boxText(), doChinese("Level_Lack", 5));
    go("sure1");

    // Takes away exactly the free slots: with 30 slots and 20 pets, 10 go and the bag is full.
    editPlayer([](Player& me) { me.extraBagSlots -= me.bagSize() - static_cast<int>(me.pets.size()); });
    go(row(kNextStage));
    EXPECT_TRUE(sees(getConfigOfchinese("text_kouchong")));
    CustomPopTest::closeTip();

    // The obstacles pile up, as the level is still 4 and the bag still full. That this message
    // appears shows that stamina is checked before the bag, and the bag before the level.
    editPlayer([](Player& me) { me.stamina = 5; });
    go(row(kNextStage));
    waitForBox("lack_energy");
    go("cancel");
    // None of the three refusals may have asked the server for reinforcements.
    EXPECT_TRUE(requests(cmd::kReinforcements).empty());

    // Exactly the required level and stamina, which must be enough.
    editPlayer([](Player& me) {
        me.level = 5;
        me.stamina = 6;
        me.extraBagSlots = 100;
    });
    go(row(kNextStage));
    EXPECT_TRUE(hub().isOpen(HubScreen::Reinforcements));
}

TEST_F(Maps, TheSummaryDimsUnmetGoalsAndListsMonstersLargestFirst) {
    openInfo(10201);
    EXPECT_EQ(textOf("starCondition01"), "Win the battle");
    EXPECT_EQ(named("star2")->opacity(), 255);
    // The stage has two stars, so the third star and its condition are dimmed while the second
    // stays opaque.
    EXPECT_EQ(named("star3")->opacity(), 75);
    EXPECT_EQ(named("starCondition03")->opacity(), 75);
    const std::string unmet = textOf("starCondition03");
    // Counts the labels with this text, so that a second, undimmed copy under the dimmed one would
    // be noticed.
    EXPECT_EQ(nodes([&](eng::Node& node) {
                  const auto* label = dynamic_cast<eng::Label*>(&node);
                  return label && label->text() == unmet;
              }).size(),
              1U);
    EXPECT_FALSE(canClaim());

    // The list comes in the order in which the buttons must stand.
    const std::vector<int> monsters = LevelMapMgr::getFBMainMonstIDList(102, 10201);
    for (std::size_t index = 0; index < 5; ++index) {
        const eng::Node* button = named(formatText("monster_icon%02d", index + 1));
        // A missing button counts as tag 0, as does a place past the end of the list. With three
        // monsters, places 4 and 5 must be 0 on both sides.
        EXPECT_EQ(button ? button->tag() : 0, index < monsters.size() ? monsters[index] : 0);
    }
}

TEST_F(Maps, ThePreviewStaysForATapInsideAndLeavesNothingBehind) {
    openInfo(10201);
    const configMonsterItem& monster = *gameData().getConfigOfMonster(named("monster_icon01")->tag());
    go("monster_icon01");
    EXPECT_EQ(textOf("HP"), std::to_string(monster.hp));
    // A skill id of 0 means that the monster has no second skill, and then its description must be
    // missing.
    EXPECT_EQ(named("skillDec02") != nullptr, monster.skill_id[1] != 0);
    go("bg");
    ASSERT_TRUE(hub().isOpen(HubScreen::MonsterPreview));
    // Outside the panel, so unlike the tap on bg this one closes the preview.
    tapAt({10, 400});
    EXPECT_FALSE(hub().isOpen(HubScreen::MonsterPreview));

    // No monster has this id, yet the way back must still work and end on the stage info.
    hub().openMonsterInfoLook(-1);
    go("onReturnClock");
    EXPECT_FALSE(shown<MonsterInfoLook>());
    EXPECT_TRUE(hub().isOpen(HubScreen::StageInfo));
}

TEST_F(Maps, ThePreviewNamesTheAttributeThatEachAttributeBeats) {
    openInfo(10201);
    // Fire beats wood, wood water, water fire; light and dark beat each other.
    const std::map<int, int> beaten = {{1, 3}, {2, 1}, {3, 2}, {4, 5}, {5, 4}};
    for (const auto& [mine, victim] : beaten) {
        const int attribute = mine;
        const auto rows = gameData().tableRows("monster");
        // The first monster with the attribute will do, since both icons follow from the attribute
        // alone.
        const auto monster =
            std::ranges::find_if(rows, [&](const JsonView& row) { return row["attrType"].asInt() == attribute; });
        ASSERT_NE(monster, rows.end());
        hub().openMonsterInfoLook((*monster)["id"].asInt());
        step();
        EXPECT_EQ(named<eng::Sprite>("monstType01")->pictureName(), LevelMapMgr::getAttributesTypeIconName(attribute));
        EXPECT_EQ(named<eng::Sprite>("monstType02")->pictureName(), LevelMapMgr::getAttributesTypeIconName(victim))
            << "attribute " << attribute;
        go("onReturnClock");
    }
}

TEST_F(Maps, OnlyAGrantedClaimChangesAnything) {
    openInfo(kClaimableStage);
    // The JSON breaks off, so it cannot be read. The loading state must end all the same, and no
    // box may appear.
    prepareReply(cmd::kClaimStarReward, "{\"zhangjie\": 102,");
    go("receiveAwards");
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(boxText(), "");

    // This refusal is well formed and names the stage, so its message is shown, but the reward
    // must stay claimable.
    prepareReply(cmd::kClaimStarReward,
                 R"({"result": false, "message": "server_fault", "zhangjie": 102, "zhanyi": 10203, "fbType": 1})");
    go("receiveAwards");
    waitForBox("server_fault");
    go("sure1");
    ASSERT_TRUE(canClaim());

    // Nothing is prepared this time, so the test server itself grants the claim.
    go("receiveAwards");
    waitForBox("starReward");
    go("sure1");
    EXPECT_FALSE(canClaim());
    go("menuitemReturn");
    EXPECT_FALSE(sparkles(kClaimableStage));
    // Another stage's unclaimed reward must not vanish along with the claimed one.
    EXPECT_TRUE(sparkles(10202));
}

TEST_F(Maps, TheClaimLessonComesWithTheStageInfoOnceTheListsLessonIsDone) {
    openAdventure();
    rewindTutorial(20006);
    go(row(102));
    // This stage has only two stars and thus nothing to claim, but the lesson must come all the
    // same.
    go(row(10201)->find("xiangqing"));
    EXPECT_TRUE(shown<MaskLayer>()) << "whether or not the stage has a reward to claim";
}

// The summary reads a ticket stage's stars beside the adventure's, which the event map's answer fills too, and the
// claim reaches the event map's list at once.
TEST_F(Maps, ATicketStagesRewardIsClaimedWithoutAVisitToTheAdventureAndLeavesTheListAtOnce) {
    // Writes three won stars into the server's record, as a player would have who never opened the
    // adventure list.
    editPlayer([](Player& me) { me.stages[30101] = {301, {1, 1, 1}}; });
    openChapter(301);
    EXPECT_EQ(starsIn(30101), 3);
    EXPECT_TRUE(sparkles(30101));

    go(row(30101)->find("xiangqing"));
    go("receiveAwards");
    go("sure1");
    go("menuitemReturn");
    EXPECT_FALSE(sparkles(30101));
}

TEST_F(Maps, ATicketChapterShowsWhatTheEventProgressLists) {
    editPlayer([](Player& me) { me.stages[30101] = {301, {1, 1, 1}}; });
    openChapter(301);
    EXPECT_EQ(starsIn(30101), 3);
    EXPECT_TRUE(row(30101)->find("guanka_clear01"));

    // The server's record still holds the three stars, so the zeros below show that the list
    // follows the reply and forgets what it showed before.
    prepareReply(cmd::kEventProgress, R"({"result": true, "data": []})");
    openChapter(301);
    EXPECT_EQ(starsIn(30101), 0);
    EXPECT_FALSE(sparkles(30101));
    EXPECT_FALSE(row(30101)->find("guanka_clear01"));
}

TEST_F(Maps, WhatTheTablesLackLeavesTheScreensEmpty) {
    // Chapter 999 is not in the tables at all, while 101 is there but has no stage 99901, so each
    // lookup fails once.
    for (const int chapter : {999, 101}) {
        levelMap().setSelectZhangJie(chapter);
        levelMap().setSelectZhanYi(99901);
        // Each screen must survive the bad selection; the checks then read the stage summary,
        // which is opened last.
        hub().openMaoxianPianzhang();
        hub().openHuodongPianzhang();
        hub().openYuanjunSure();
        hub().openGameLevelsInfo();
        step();
        EXPECT_EQ(textOf("starCondition01"), "");
        EXPECT_FALSE(canClaim());
    }
}

TEST_F(Maps, TheContestPageOpensTwoContestsAndReturnsHome) {
    hub().openCompetition();
    step();
    EXPECT_TRUE(cellOf(team()[0]));
    // Looking at 2 and 3 pins the limit from both sides: the last contest on offer and the first
    // beyond it.
    EXPECT_TRUE(isEnabled("book_contest_2"));
    EXPECT_FALSE(isEnabled("book_contest_3"));
    go("fanhui");
    EXPECT_TRUE(hub().isOpen(HubScreen::Home));
}

} // namespace
