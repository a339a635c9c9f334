/*
 * Checks the team editor, the slot picker and a pet's card and details: which touches turn a page,
 * swap, move or remove a pet, and when the result is saved. The fixture opens the editor, keeps
 * team 1 and forgets the requests so far, so later checks see what the test itself sent. Places
 * count from 1 and the arrays from 0, so first[2] is the pet in place 3. The saved teams form one
 * row with four places to a team.
 */
#include "buzhen/newBianDuiXuanZe.h"
#include "guide/MaskLayer.h"
#include "tests/game/stages/OnTheMap.h"
#include "widgets/GridScreen.h"

using ::testing::ElementsAre;

namespace {

class Teams : public test::OnTheMap {
protected:
    Teams() {
        playAtHome();
        openEditor();
        first = team();
        forgetRequests();
    }

    /// Team 1 as it was.
    std::array<int, kTeamSize> first{};
};

TEST_F(Teams, ArrowsAndSwipesTurnThePagesUpToTheEnds) {
    const auto saved = savedCharacter();
    int hp = 0;
    // Every id is looked up and used at once, so team 1 must have no empty place here.
    for (const int chaid : first)
        hp += hub().getPetInfo(chaid)->hp;
    EXPECT_EQ(textOf("hp"), std::to_string(hp));
    EXPECT_FALSE(named("left"));

    // Plain taps, because go() would wait out the slide and the second tap would then count.
    tap("right");
    tap("right");
    wait(0.3);
    EXPECT_EQ(textOf("team"), "2") << "the second tap came during the slide";
    // From page 2, four turns would lead to 6; the last one must change nothing.
    for (int turn = 0; turn < 4; ++turn)
        swipe(-60);
    EXPECT_EQ(textOf("team"), "5");
    EXPECT_FALSE(named("right"));
    EXPECT_FALSE(named("type2"));
    // Index 16 is (5 - 1) * 4, the leader of team 5; 12 below is the leader of team 4.
    EXPECT_EQ(named<heroItem>("duiyuan1")->pet()->chaid, saved.teams[16]);
    go("left");
    EXPECT_EQ(textOf("atk1"), std::to_string(hub().getPetInfo(saved.teams[12])->attack));

    go("fanhui");
    // Looking through the pages changes the current team but no team's members, so there is
    // nothing to save.
    EXPECT_TRUE(requests(cmd::kSaveTeams).empty());
    EXPECT_EQ(gameData().getTeamIndex(), 4);
}

TEST_F(Teams, AChosenPetSwapsMovesOrJoinsAndIsSavedOnLeaving) {
    const int ofTeamTwo = savedCharacter().teams[5];
    // The chosen pet already stands in place 3, so places 2 and 3 swap.
    putInTeam(2, first[2]);
    EXPECT_THAT(team(), ElementsAre(first[0], first[2], first[1], first[3]));

    go(place(4));
    // The picker's first cell empties place 4. The pet then moves there from place 2, and with
    // nobody to swap with, place 2 is left at 0.
    go(shown<GridScreen>()->cellAt(0));
    putInTeam(4, first[2]);
    EXPECT_THAT(team(), ElementsAre(first[0], 0, first[1], first[2]));

    putInTeam(1, ofTeamTwo);
    EXPECT_TRUE(requests(cmd::kSaveTeams).empty());
    go("fanhui");
    // The pet of team 2 joins team 1 and keeps its old place too: it is found at index 0 and at
    // index 5.
    const auto saved = savedCharacter().teams;
    EXPECT_THAT(std::vector(saved.begin(), saved.begin() + 6),
                ElementsAre(ofTeamTwo, 0, first[1], first[2], first[1], ofTeamTwo));
}

TEST_F(Teams, TheLeaderCannotBeTakenAway) {
    go("chongzhi");
    EXPECT_THAT(team(), ElementsAre(first[0], 0, 0, 0));
    EXPECT_EQ(countPictures("sign_plus.png"), 0) << "an empty place is a bare frame";
    EXPECT_EQ(textOf("hp"), std::to_string(hub().getPetInfo(first[0])->hp));
    // The reset must touch the current team alone, so a place of team 2 is looked at as well.
    EXPECT_TRUE(hub().getTeamItemInfoByPos(teamPosition(2, 2)));

    go(place(1));
    EXPECT_EQ(countPictures("yichu.png"), 0);
    go("fanhui");
    go(place(2));
    EXPECT_EQ(countPictures("yichu.png"), 1);
    EXPECT_EQ(textOf("count"), std::to_string(hub().petCount()));
    // The leader cannot be moved to another place: the tap leaves the picker open.
    go(cellOf(first[0]));
    ASSERT_TRUE(hub().isOpen(HubScreen::SlotPicker));

    // Selecting the leader by hand gets past the picker's refusal and opens the card directly.
    // Choosing there closes it, and the team still must not change.
    gameData().setSelectItem(hub().getPetInfo(first[0]));
    hub().openBianDuiCaoZuo();
    go("xuanze");
    EXPECT_TRUE(hub().isOpen(HubScreen::TeamEditor));
    EXPECT_THAT(team(), ElementsAre(first[0], 0, 0, 0));
}

TEST_F(Teams, ALeaderWithoutALeaderSkillLeavesItsLinesEmpty) {
    hub().setTempTeamInfo(teamPosition(1, 1), zhujiemian::getPetTempInfo(13));
    // The editor is opened again so that it shows the leader that was just put in.
    openEditor();
    EXPECT_EQ(textOf("lskill"), "");
    EXPECT_EQ(textOf("lskilldoc"), "");
}

// For any place but the leader's, the picker's first cell empties the place, even one with nothing to take.
TEST_F(Teams, ThePickersFirstCellEmptiesThePlace) {
    // The order counts: the first round empties the place, which gives the second round its empty
    // one.
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "a pet in the place" : "an empty place");
        go(place(3));
        const auto removal = nodes([](eng::Node& node) {
            const auto* sprite = dynamic_cast<eng::Sprite*>(&node);
            return sprite && sprite->pictureName().ends_with("yichu.png");
        });
        ASSERT_EQ(removal.size(), 1U);
        EXPECT_EQ(removal[0]->color(), eng::kWhite);
        go(shown<GridScreen>()->cellAt(0));
        EXPECT_TRUE(hub().isOpen(HubScreen::TeamEditor));
        EXPECT_THAT(team(), ElementsAre(first[0], first[1], 0, first[3]));
    }
}

TEST_F(Teams, AHoldShowsAPetsDetailsAndChoosesNothing) {
    hold(middleOf(place(2)), 1.5);
    EXPECT_EQ(textOf("mname"), hub().getPetInfo(first[1])->name);
    go("fanhui");
    EXPECT_FALSE(named("mname"));

    go(place(2));
    // Choosing the pet that already stands in the place leaves the picker open, as the hold on the
    // first cell does next.
    go(cellOf(first[1]));
    hold(middleOf(shown<GridScreen>()->cellAt(0)), 0.7);
    ASSERT_TRUE(hub().isOpen(HubScreen::SlotPicker));
    hold(middleOf(cellOf(first[2])), 0.7);
    EXPECT_EQ(textOf("mname"), hub().getPetInfo(first[2])->name);
    go("fanhui");
    go("fanhui");
    EXPECT_EQ(team(), first);

    go("chongzhi");
    // With no pet to show, the hold acts as a tap and opens the picker.
    hold(middleOf(place(3)), 0.7);
    EXPECT_TRUE(hub().isOpen(HubScreen::SlotPicker)) << "an empty place has no details";
}

TEST_F(Teams, ThePickerTakesATapAsFarAsACellIsWideAndAHoldAsFarAsItIsDrawn) {
    go(place(2));
    // The cells that are drawn already keep their size: only the columns change.
    shown<newBianDuiXuanZeLayer>()->find("duiyuan1")->setScale(0.6F);
    const eng::Node* cell = cellOf(first[2]);
    // With the smaller template a hold no longer reaches to 80 but still to 50, while the tap at
    // 80 further down does choose the pet.
    hold(cell->toWindow({80, 50}), 0.7);
    EXPECT_FALSE(named("mname"));
    hold(cell->toWindow({50, 50}), 0.7);
    EXPECT_EQ(textOf("mname"), hub().getPetInfo(first[2])->name);
    go("fanhui");
    EXPECT_TRUE(hub().isOpen(HubScreen::SlotPicker));
    tapAt(cellOf(first[2])->toWindow({80, 50}));
    settle();
    EXPECT_TRUE(hub().isOpen(HubScreen::PetActions));
    EXPECT_EQ(gameData().getSelectItem()->chaid, first[2]);
}

TEST_F(Teams, AFingerThatWandersAfterAHoldTurnsThePageBehindTheDetailsButAStillOneChoosesNothing) {
    const eng::Vec2 start = middleOf(place(4)), end = start - eng::Vec2(200, 0);
    // The touches are made by hand because the finger has to lift at another point than it
    // pressed, and after the details have opened.
    eng::touches().press(start);
    wait(0.7);
    eng::touches().release(start);
    // One step lets the release take effect: a finger that stayed still leaves the details open.
    step();
    EXPECT_TRUE(hub().isOpen(HubScreen::PetDetails));
    go("fanhui");
    EXPECT_TRUE(hub().isOpen(HubScreen::TeamEditor));

    eng::touches().press(start);
    wait(0.7);
    // The details are open by now, yet the move of 200 to the left closes them and turns the
    // editor to team 2.
    eng::touches().move(end);
    eng::touches().release(end);
    wait(0.3);
    EXPECT_TRUE(hub().isOpen(HubScreen::TeamEditor));
    EXPECT_EQ(gameData().getTeamIndex(), 2);
}

TEST_F(Teams, TheCardMarksItsPetAsSeenAndLeadsBackToThePicker) {
    // The flag is set on the hub's own pet. Opening the card clears it, and the count of new pets
    // falls to 0.
    hub().getPetInfo(first[2])->isNewInBag = true;
    go(place(2));
    go(cellOf(first[2]));
    EXPECT_EQ(hub().getNewPetCount(), 0);
    go("xiangqing");
    EXPECT_EQ(textOf("mname"), hub().getPetInfo(first[2])->name);
    // The first step back closes the details, the second the card.
    go("fanhui");
    go("fanhui");
    EXPECT_TRUE(hub().isOpen(HubScreen::SlotPicker));
}

TEST_F(Teams, WithoutTheTutorialsPetThePlayerChoosesFreely) {
    // Pets are removed until none is left that the lesson could point at; removing one might only
    // bring up another.
    while (const heroItemData* pet = hub().getGuidePet())
        hub().delPackItem(pet->chaid);
    rewindTutorial(3003);
    go(place(4));
    EXPECT_TRUE(hub().isOpen(HubScreen::SlotPicker));
    EXPECT_FALSE(shown<MaskLayer>());
}

} // namespace
