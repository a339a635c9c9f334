#include "CData.h"
#include "tests/support/Game.h"
#include "widgets/CountBadge.h"
#include "widgets/ListView.h"
#include "widgets/Rewards.h"
#include "widgets/TimeText.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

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
        button_->setPosition({500, 40});
        templates_.firstRow->addChild(button_);
        templates_.firstRow->addAt(eng::Label::create("Caption", 20), {100, 40});
        list = scene()->addChild(ListView::create(this, templates_));
        step();
    }
    ~List() override { stopEngine(); }

    static eng::Vec2 onRow(int index, int x = 200) { return {x, 660 - 100 * index}; }

    int rowCount() override { return 30; }
    void fillRow(Row& row, int index) override {
        row.background("ccbResources/out_ui/u_05.png");
        row.button(button_, [this, index] { events.push_back(formatText("button %d", index)); });
    }
    void onRowTapped(int index, eng::Vec2 /*point*/) override { events.push_back(formatText("tap %d", index)); }
    bool onRowHeld(int index, eng::Vec2 point) override {
        events.push_back(formatText("hold %d", index));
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
    EXPECT_EQ(list->rowAt(5), nullptr);
    list->refreshRow(0);
    EXPECT_THAT(texts(), ::testing::Contains("Caption").Times(5));
}

TEST_F(List, ATapMayStrayTwentyPointsAndNoMore) {
    drag(onRow(1), onRow(1, 220));
    drag(onRow(2), onRow(2, 221));
    tapAt(onRow(3, 540));
    EXPECT_THAT(events, ElementsAre("tap 1", "button 3"));
}

TEST_F(List, AHoldUsesThePressUpOnlyIfItSaysSo) {
    hold(onRow(0), 1.2);
    tapAt(onRow(1));
    hold(onRow(2, 350), 0.6);
    drag(onRow(3), onRow(3, 203), 0.8);
    EXPECT_THAT(events, ElementsAre("hold 0", "tap 1", "hold 2", "tap 2", "tap 3"));
}

TEST_F(List, TheSpacerStaysDeadAfterRowsWereRecycled) {
    drag(onRow(4), onRow(0));
    tapAt(onRow(0));
    drag(onRow(0), onRow(4));
    drag(onRow(0), onRow(4));
    wait(1);
    tapAt(onRow(-1));
    hold(onRow(-1), 0.6);
    EXPECT_THAT(events, ElementsAre("tap 4"));
}

TEST_F(List, WhatIsCutOffTakesNoTouch) {
    list->scrollToRow(1);
    list->cutOffAbove(710);
    tapAt(onRow(-1));
    tapAt(onRow(-1, 540));
    EXPECT_THAT(events, IsEmpty());
}

TEST(Swipe, NeedsMoreThanFiftyPoints) {
    const auto swipeTo = [](int x) { return swipeOf({.location = {x, 0}, .start = {100, 0}}); };
    EXPECT_EQ(swipeTo(150), Swipe::None);
    EXPECT_EQ(swipeTo(151), Swipe::Right);
    EXPECT_EQ(swipeTo(49), Swipe::Left);
}

using SmallPieces = test::GameStage;

TEST_F(SmallPieces, ABadgeShowsItsCount) {
    EXPECT_FALSE(countBadge(0)->isVisible());
    EXPECT_EQ(countBadge(9)->pictureName(), "ccbResources/out_ui/cishu_9.png");
    EXPECT_EQ(countBadge(10)->pictureName(), "ccbResources/out_ui/cishu_n.png");
}

TEST_F(SmallPieces, TimesAreToldInTheirLargestUnit) {
    gameData().playerRecord.time = 100'000;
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
    wait(6);
    EXPECT_EQ(label->text(), "00:00:00");
}

TEST_F(SmallPieces, ARewardStripSkipsWhatIsEmptyAndHasItsOverflowRule) {
    const RewardList rewards = RewardList::fromJson(parseJson(R"({"gold": 5, "tili": 0, "money": 70, "pet": [0, 13],
        "stuff": [{"stuffID": 0, "stuffCount": 1}], "tickets": [{"ticketsID": 2, "ticketsCount": 1}]})"));
    const auto fill = [&](const StripOptions& options) {
        scene()->removeAllChildren();
        std::array<eng::Ref<eng::Node>, 3> slots;
        for (eng::Ref<eng::Node>& slot : slots) {
            slot = scene()->addChild(box({100, 100, 100, 100}));
            slot->setAnchor({0.5F, 0.5F});
        }
        return addRewardIcons(slots, rewards, options);
    };
    EXPECT_EQ(fill({}).at(2)->pet()->tempid, 13);
    EXPECT_THAT(texts(), ::testing::IsSupersetOf({"70", "5"}));
    EXPECT_EQ(countPictures("ticket_02.png"), 0);

    const std::vector<heroItem*> icons = fill({StripOptions::LastSlot, eng::Vec2(1, 1)});
    EXPECT_EQ(icons.at(0)->anchor(), eng::Vec2(1, 1));
    EXPECT_EQ(icons.at(2)->anchor(), eng::Vec2(0.5F, 0.5F));
    EXPECT_EQ(countPictures("ticket_02.png"), 1);
}

} // namespace
