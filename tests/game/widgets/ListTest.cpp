/*
 * Checks the list and grid widgets by touch, followed by the small pieces that screens share:
 * swipes, badges, time texts and reward strips. The fixtures act as the source of their lists:
 * they fill rows or cells on demand and write what a touch came to into a list of events, which
 * the tests compare. Places are given in exact points, as the templates' distances determine the
 * pitch, the gaps and the reach of a touch.
 */
#include "CData.h"
#include "tests/support/Game.h"
#include "widgets/CountBadge.h"
#include "widgets/GridScreen.h"
#include "widgets/ListView.h"
#include "widgets/Rewards.h"
#include "widgets/TimeText.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The node belongs to no parent yet; it serves as a template or is added by the caller.
eng::Node* box(eng::Rect rect) {
    auto* node = eng::Node::create();
    node->setPosition(rect.origin());
    node->setSize(rect.size());
    return node;
}

/// Rows of 80 at a pitch of 100, the first between y 620 and 700, each with a button at its right end.
class List : public test::GameStage, public ListSource {
protected:
    List() {
        // Relative to the row, which begins at x 40, so the button's middle lies at x 540 in the
        // window. Touches at onRow(index, 540) hit it.
        button_->setPosition({500, 40});
        templates_.firstRow->addChild(button_);
        templates_.firstRow->addAt(eng::Label::create("Caption", 20), {100, 40});
        // Comes after the button and the caption have been added, as the list takes the contents
        // of its rows from the template.
        list = scene()->addChild(ListView::create(this, templates_));
        step();
    }
    // The list calls back into this object, so the engine stops while the object is still whole.
    ~List() override { stopEngine(); }

    // The middle of a row while the list is unscrolled: 660 for row 0 and 560 for row 1. Index -1
    // gives 760, which lies in the space above the first row.
    static eng::Vec2 onRow(int index, int x = 200) { return {x, 660 - 100 * index}; }

    int rowCount() override { return 30; }
    void fillRow(Row& row, int index) override {
        row.background("ccbResources/out_ui/u_05.png");
        row.button(button_, [this, index] { events.push_back(formatText("button %d", index)); });
    }
    void onRowTapped(int index, eng::Vec2 /*point*/) override { events.push_back(formatText("tap %d", index)); }
    bool onRowHeld(int index, eng::Vec2 point) override {
        events.push_back(formatText("hold %d", index));
        // True uses the press up. Left of x 300 a hold is therefore the end of it, while right of
        // that the release still counts as a tap.
        return point.x < 300;
    }

    ListView* list;
    std::vector<std::string> events;

private:
    ListTemplates templates_{box({0, 200, 640, 600}), box({40, 620, 560, 80}), box({40, 520, 560, 80})};
    eng::Ref<eng::Button> button_ = eng::Button::create("ccbResources/out_ui/u_06.png");
};

TEST_F(List, RowsStandWhereTheirTemplatesDoAndCarryItsCaptions) {
    EXPECT_EQ(list->rowAt(0)->windowBounds(), eng::Rect(40, 620, 560, 80));
    EXPECT_EQ(list->rowAt(1)->windowBounds(), eng::Rect(40, 520, 560, 80));
    // Row 5 would stand at y 120 to 200, just below the list's lower edge at 200, so no cell
    // exists for it.
    EXPECT_EQ(list->rowAt(5), nullptr);
    list->refreshRow(0);
    // Five rows are in view. Filling row 0 again must not leave a second caption in it.
    EXPECT_THAT(texts(), ::testing::Contains("Caption").Times(5));
}

TEST_F(List, ACellIsAsWideAsItsTemplateRowAndAsHighAsThePitch) {
    // The list is 640 wide, its template row 560.
    EXPECT_EQ(list->table()->cellAt(0)->size(), eng::Size(560, 100));
    EXPECT_EQ(list->table()->cellAt(2)->size(), eng::Size(560, 100));
    const ListTemplates templates{box({0, 200, 640, 600}), box({40, 620, 560, 80}), box({40, 520, 560, 80})};
    ListView* other = scene()->addChild(ListView::create(this, templates, {.pitch = 90, .rowWidth = 600}));
    EXPECT_EQ(other->table()->cellAt(1)->size(), eng::Size(600, 90));
    // From the list's top at 800, the space above and the first cell take 90 each, which gives
    // 620. The row sits at the top of its cell, above a gap of 90 - 80 = 10, and so at 630. Its
    // own size stays the template's.
    EXPECT_EQ(other->rowAt(0)->windowBounds(), eng::Rect(40, 630, 560, 80));
}

TEST_F(List, ATapMayStrayTwentyPointsAndNoMore) {
    drag(onRow(1), onRow(1, 220));
    // One point more than the drag before it, and no longer a tap.
    drag(onRow(2), onRow(2, 221));
    // The button takes the touch for itself, so no tap on row 3 is reported.
    tapAt(onRow(3, 540));
    EXPECT_THAT(events, ElementsAre("tap 1", "button 3"));
}

TEST_F(List, AHoldUsesThePressUpOnlyIfItSaysSo) {
    // Held for much longer than needed, yet reported once, and the release adds no tap.
    hold(onRow(0), 1.2);
    tapAt(onRow(1));
    // At x 350 the hold is declined, so the release gives a tap as well.
    hold(onRow(2, 350), 0.6);
    // The finger moves three points, which is enough to rule out a hold but far too little to
    // spoil the tap.
    drag(onRow(3), onRow(3, 203), 0.8);
    EXPECT_THAT(events, ElementsAre("hold 0", "tap 1", "hold 2", "tap 2", "tap 3"));
}

TEST_F(List, TheSpacerStaysDeadAfterRowsWereRecycled) {
    // Scrolls by 400 points, so row 4 now stands where row 0 was. This makes the list reuse its
    // cells.
    drag(onRow(4), onRow(0));
    tapAt(onRow(0));
    drag(onRow(0), onRow(4));
    // The second drag makes sure that the list is back at its start, and the wait lets it come to
    // rest.
    drag(onRow(0), onRow(4));
    wait(1);
    // The cell above the first row may have served as a row in the meantime. Neither a tap nor a
    // hold may still reach that row.
    tapAt(onRow(-1));
    hold(onRow(-1), 0.6);
    EXPECT_THAT(events, ElementsAre("tap 4"));
}

TEST_F(List, WhatIsCutOffTakesNoTouch) {
    // Needed for the test to mean anything: it brings a row to the place above the first one,
    // where otherwise nothing would answer a touch.
    list->scrollToRow(1);
    list->cutOffAbove(710);
    // Both touches are at y 760, above the cut at 710: one on the row and one on its button.
    tapAt(onRow(-1));
    tapAt(onRow(-1, 540));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(List, ARowStandsInItsCellAsTheListSays) {
    // Rows of 80 whose templates stand 100.5 apart, which leaves a gap of 20.5 under each.
    const ListTemplates templates{box({0, 200, 640, 600}), box({40, 620, 560, 80}), box({40, 519.5F, 560, 80})};
    const std::pair<ListOptions, std::array<float, 2>> cases[] = {
        {{}, {619.5F, 519}},
        {{.wholeGap = true}, {620, 520}},
        {{.rowY = 0}, {599, 498.5F}},
        {{.rowY = 50}, {649, 548.5F}},
    };
    for (const auto& [options, rowYs] : cases) {
        ListView* other = scene()->addChild(ListView::create(this, templates, options));
        for (int row = 0; row < 2; ++row) {
            // By default the gap of 20.5 is kept: 800 - 2 * 100.5 = 599 is the first cell's lower
            // edge, and 599 + 20.5 = 619.5. With wholeGap the rows stand 100 apart; with rowY the
            // row stands that far above the cell's edge, as 599 + 50 = 649.
            EXPECT_EQ(other->rowAt(row)->windowBounds().y, rowYs.at(row)) << row;
            EXPECT_EQ(other->rowAt(row)->windowBounds().size(), eng::Size(560, 80));
        }
        other->removeFromParent();
    }
}

/// Seven cells of 100 at a pitch of 115 on rows of 115, whose template is drawn at 0.6 of its size about its middle:
/// the first column's cell is drawn from x 10 to 70, while its template stands at x 40.
class Grid : public test::GameStage {
protected:
    class Screen : public GridScreen {
    public:
        // Keeps a reference to the events, so these must outlive the screen.
        Screen(GridColumns columns, std::vector<std::string>& events) : columns_(columns), events_(events) {}

        bool init() override {
            const auto add = [this](eng::Rect rect) {
                eng::Node* node = addChild(box(rect));
                // The anchor puts the node's x at its middle: at x 40 with a width of 100 * 0.6 =
                // 60 it covers 10 to 70.
                node->setAnchor({0.5F, 0});
                node->setScale(0.6F);
                return node;
            };
            const eng::Binder::Members members{{"view_rec", addChild(box({0, 200, 640, 600}))},
                                               {"first", add({40, 627, 100, 100})},
                                               {"right", add({155, 627, 100, 100})},
                                               {"below", add({40, 512, 100, 100})}};
            eng::Binder layout("grid", members, {});
            // The second and third template only give distances: 155 - 40 = 115 between columns
            // and 627 - 512 = 115 between rows.
            bindGrid(layout, "first", "right", "below");
            setColumns(columns_);
            showList(nullptr);
            return true;
        }

    private:
        // Five columns fit, so the seven cells make one full row and a second with two cells.
        int cellCount() override { return 7; }
        void fillCell(Row& cell, int /*index*/) override {
            cell.sprite(sampleCell(), "ccbResources/out_ui/m_icon.png");
        }
        void onCellTapped(int index) override { events_.push_back(formatText("tap %d", index)); }
        void onGapTapped(bool inColumn) override { events_.push_back(inColumn ? "empty column" : "gap"); }
        void onCellHeld(int index) override { events_.push_back(formatText("hold %d", index)); }

        GridColumns columns_;
        std::vector<std::string>& events_;
    };

    ~Grid() override { stopEngine(); }

    /// What a touch at that x on the first row of cells, or on the second, comes to.
    std::vector<std::string> touch(GridColumns columns, float x, bool held, float y = 627) {
        std::vector<std::string> events;
        // A new screen for each touch, so no scrolling or half-finished press carries over. It is
        // removed before the events that it refers to go out of scope.
        auto* screen = scene()->addChild(eng::create<Screen>(columns, events));
        step();
        if (held)
            hold({x, y}, 0.6);
        else
            tapAt({x, y});
        screen->removeFromParent();
        return events;
    }
};

TEST_F(Grid, AColumnReachesFromItsTemplatesPlaceAsFarAsTheGridSays) {
    // Counted from the template's x of 40, an unscaled column reaches to 40 + 100 = 140 and a
    // drawn one to 40 + 60 = 100. Hence x 25 is a gap, though the picture of the first cell covers
    // it.
    const GridColumns unscaled{.tap = ColumnReach::Unscaled, .hold = ColumnReach::Unscaled, .holds = true};
    const GridColumns drawn{.tap = ColumnReach::Drawn, .hold = ColumnReach::Drawn, .holds = true};
    // Without holds a long press is an ordinary tap when it ends.
    const GridColumns tapsOnly{.tap = ColumnReach::Drawn};
    const std::tuple<GridColumns, float, bool, std::vector<std::string>> cases[] = {
        {unscaled, 25, false, {"gap"}},
        {unscaled, 90, false, {"tap 0"}},
        {unscaled, 140, false, {"tap 0"}},
        {unscaled, 141, false, {"gap"}},
        {unscaled, 255, false, {"tap 1"}},
        {drawn, 90, false, {"tap 0"}},
        {drawn, 100, false, {"tap 0"}},
        {drawn, 120, false, {"gap"}},
        {unscaled, 120, true, {"hold 0"}},
        {drawn, 90, true, {"hold 0"}},
        // A hold that meets no cell uses the press up all the same.
        {drawn, 120, true, {}},
        {tapsOnly, 90, true, {"tap 0"}},
    };
    for (const auto& [columns, x, held, expected] : cases)
        EXPECT_EQ(touch(columns, x, held), expected) << x << (held ? " held" : " tapped");
    // The second row has two cells: a tap in the third column meets none, but is no tap between two columns.
    EXPECT_THAT(touch(unscaled, 370, false, 512), ElementsAre("empty column"));
    // The third column begins at 40 + 2 * 115 = 270 and reaches to 370, so this is the first point
    // beyond it.
    EXPECT_THAT(touch(unscaled, 371, false, 512), ElementsAre("gap"));
}

TEST(Swipe, NeedsMoreThanFiftyPoints) {
    const auto swipeTo = [](int x) { return swipeOf({.location = {x, 0}, .start = {100, 0}}); };
    // Exactly 50 points from the start are not enough; 51 are, in either direction.
    EXPECT_EQ(swipeTo(150), Swipe::None);
    EXPECT_EQ(swipeTo(151), Swipe::Right);
    EXPECT_EQ(swipeTo(49), Swipe::Left);
}

using SmallPieces = test::GameStage;

TEST_F(SmallPieces, ABadgeShowsItsCount) {
    EXPECT_FALSE(countBadge(0)->isVisible());
    EXPECT_EQ(countBadge(9)->pictureName(), "ccbResources/out_ui/cishu_9.png");
    // From 10 on a single picture stands for the count.
    EXPECT_EQ(countBadge(10)->pictureName(), "ccbResources/out_ui/cishu_n.png");
}

TEST_F(SmallPieces, TimesAreToldInTheirLargestUnit) {
    // The present for the ages and times left: an age of 10'000 is 90'000 seconds back and so one
    // day, and 99'941 is 59 seconds back, which is still told as one minute.
    gameData().playerRecord.time = 100'000;
    // minutesText drops whole hours, as 3899 - 3600 = 299 seconds are 04:59, while clockText lets
    // its hours grow past 24. The period is told in UTC.
    const std::pair<std::string, const char*> cases[] = {
        {minutesText(3899.9), "04:59"},
        {clockText(97'499), "27:04:59"},
        {clockText(-5), "00:00:00"},
        {daysClockText(97'499), "1d:03:04:59"},
        {timeLeftText(2 * 86400 + 5 * 3600), "2d left"},
        {timeLeftText(3000), "50 min left"},
        {timeLeftText(20, 1), "1 min left"},
        {friendAgeText(10'000), "1d ago"},
        {mailAgeText(96'400), "1h ago"},
        {friendAgeText(99'941), "1 min ago"},
        {periodText(1399368600, 1399973400), "2014/05/06 09:30 - 2014/05/13 09:30"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST_F(SmallPieces, ACountdownStopsAtZero) {
    auto* label = scene()->addChild(eng::Label::create("", 20));
    showCountdown(label, CData::getCurTime() + 3);
    EXPECT_EQ(label->text(), "00:00:03");
    // Runs three seconds past the end, where the text must stay at zero.
    wait(6);
    EXPECT_EQ(label->text(), "00:00:00");
}

TEST_F(SmallPieces, ARewardStripSkipsWhatIsEmptyAndHasItsOverflowRule) {
    // The zero tili, the pet 0 and the stuff with id 0 are skipped. Money, gold, pet 13 and the
    // ticket remain: four rewards for three slots.
    const RewardList rewards = RewardList::fromJson(parseJson(R"({"gold": 5, "tili": 0, "money": 70, "pet": [0, 13],
        "stuff": [{"stuffID": 0, "stuffCount": 1}], "tickets": [{"ticketsID": 2, "ticketsCount": 1}]})"));
    const auto fill = [&](const StripOptions& options) {
        // Clears the stage for each filling, so that the pictures and texts counted belong to the
        // latest one.
        scene()->removeAllChildren();
        std::array<eng::Ref<eng::Node>, 3> slots;
        for (eng::Ref<eng::Node>& slot : slots) {
            slot = scene()->addChild(box({100, 100, 100, 100}));
            slot->setAnchor({0.5F, 0.5F});
        }
        return addRewardIcons(slots, rewards, options);
    };
    // By default the reward without a slot is left out, so the pet is the last icon and the ticket
    // does not appear.
    EXPECT_EQ(fill({}).at(2)->pet()->tempid, 13);
    EXPECT_THAT(texts(), ::testing::IsSupersetOf({"70", "5"}));
    EXPECT_EQ(countPictures("ticket_02.png"), 0);

    // The given anchor applies to the first icon but not to the one on the last slot, which keeps
    // the middle.
    const std::vector<heroItem*> icons = fill({StripOptions::LastSlot, eng::Vec2(1, 1)});
    EXPECT_EQ(icons.at(0)->anchor(), eng::Vec2(1, 1));
    EXPECT_EQ(icons.at(2)->anchor(), eng::Vec2(0.5F, 0.5F));
    // The fourth goes onto the third slot, over the third.
    ASSERT_EQ(icons.size(), 4U);
    EXPECT_EQ(icons[2]->pet()->tempid, 13);
    EXPECT_EQ(icons[3]->position(), icons[2]->position());
    EXPECT_EQ(icons[3]->parent(), icons[2]->parent());
    EXPECT_EQ(countPictures("ticket_02.png"), 1);
}

} // namespace
