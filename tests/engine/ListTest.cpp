/*
 * Drives a `TableView` with simulated touches, wheel turns and time. The fixture is itself the
 * table's source: it supplies rows, counts fills and reused cells, and logs touches in `events`.
 * Tests set `rows` or `withButtons` first and then call `open`, since the table asks for its cells
 * from there on; y grows upwards, so the viewport's top edge is at 400.
 */
#include "engine/ui/TableView.h"
#include "tests/engine/Stage.h"

using namespace eng;

namespace {

/// A viewport of 300 by 300 at (100, 100), over cells of 100.
struct Lists : Stage, TableSource {
    void open(Fill fill = Fill::TopDown) {
        // Removes the table of an earlier `open`, which frees the test to open several in a row;
        // `table` then points to the new one, owned by the scene.
        scene()->removeAllChildren();
        table = scene()->addAt(TableView::create(this, {300, 300}, fill), {100, 100});
    }

    int cellCount() override { return rows; }
    Size cellSize(int) override { return {100, 100}; }
    void fillCell(TableCell& cell, int index) override {
        ++fills;
        // A cell that was filled before still carries its old tag, while a new one has `kNoTag`. A
        // reused cell also keeps its button, so the button is added only to a cell without
        // children.
        recycled += cell.tag() != kNoTag ? 1 : 0;
        cell.setTag(index);
        if (withButtons && cell.children().empty())
            addButton(&cell, {50, 50}, note("button"));
    }
    void onCellHighlighted(TableCell& cell) override { events.push_back("down " + std::to_string(cell.index())); }
    void onCellTouched(TableCell& cell) override { events.push_back("tap " + std::to_string(cell.index())); }

    // Measured from the start offset, so it is 0 at the first cell and grows by 100 for each cell
    // scrolled past.
    [[nodiscard]] float travelled() const { return table->offset().y - table->startOffset().y; }

    TableView* table = nullptr;
    int rows = 1000;
    int fills = 0;
    int recycled = 0;
    bool withButtons = false;
};

} // namespace

TEST_F(Lists, FillFromTheirOwnEndEvenWhenShort) {
    for (const int count : {2, 1000}) {
        // Two rows do not fill the viewport. From the top down, cell 0 must still sit at y 300 and
        // cell 1 at 200, rather than sinking to the bottom.
        for (const auto& [fill, secondCell] : {std::pair{Fill::TopDown, Vec2(100, 200)},
                                               {Fill::BottomUp, {100, 200}},
                                               {Fill::LeftToRight, {200, 100}}}) {
            rows = count;
            open(fill);
            EXPECT_EQ(table->cellAt(1)->toWindow({}), secondCell);
            EXPECT_EQ(table->cellAt(0)->toWindow({}).y, fill == Fill::TopDown ? 300 : 100);
            EXPECT_EQ(table->cellAt(3), nullptr);
        }
    }
}

TEST_F(Lists, TellTapsFromDragsAndRefuseTouchesOutside) {
    open();
    // A move of 20 still counts as a tap on cell 1 and scrolls nothing. The tap at y 50 falls
    // below the viewport.
    drag({150, 250}, {150, 270});
    tapAt({150, 50});
    EXPECT_THAT(takeEvents(), ElementsAre("down 1", "tap 1"));
    EXPECT_EQ(travelled(), 0);

    // Of the 220 moved, the first 20 only tell a drag from a tap, leaving 200. Cell 2 was pressed
    // but not tapped, and is then the top cell at y 350.
    drag({150, 150}, {150, 370});
    wait(1);
    tapAt({150, 350});
    EXPECT_THAT(events, ElementsAre("down 2", "down 2", "tap 2"));
    EXPECT_NEAR(travelled(), 200, 0.1);
}

TEST_F(Lists, RecycleCellsAndRefreshWithoutScrolling) {
    open();
    table->scrollToCell(500);
    // Three cells on opening and three after the jump, the latter all in reused cells.
    EXPECT_EQ(fills, 6);
    EXPECT_EQ(recycled, 3);

    table->refreshCell(501);
    // Cell 7 is out of view, so refreshing it fills nothing.
    table->refreshCell(7);
    EXPECT_EQ(fills, 7);
    rows = 600;
    table->reloadInPlace();
    // Cell 500 stays at the top although the number of rows changed: 500 × 100.
    EXPECT_EQ(travelled(), 50000);

    table->setOffset(table->startOffset(), 0.5F);
    wait(0.25);
    EXPECT_GT(travelled(), 0);
    wait(0.25);
    EXPECT_EQ(travelled(), 0);
    rows = 0;
    table->reload();
    tapAt({150, 350});
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Lists, GlideAfterAFlingAndSpringBackFromBeyondTheirEnds) {
    open();
    // Pulls the list down past its first cell, so the offset goes below the start until it springs
    // back.
    drag({150, 350}, {150, 120});
    EXPECT_LT(travelled(), 0);
    wait(1);
    EXPECT_EQ(travelled(), 0);

    touches().press({150, 120});
    // A step after each move lets time pass, which gives the finger a speed at release. It covers
    // only 180, so passing 500 needs the glide.
    for (int y = 150; y <= 300; y += 30)
        touches().move({150, y}), step();
    touches().release({150, 300});
    wait(3);
    EXPECT_GT(travelled(), 500);
}

TEST_F(Lists, ADragFromAButtonScrollsAndATapOnItDoesNot) {
    withButtons = true;
    open();
    tapAt({150, 350});
    EXPECT_THAT(takeEvents(), ElementsAre("button"));
    // The drag begins on the button and ends far outside the viewport, yet keeps scrolling: 520
    // less the first 20.
    drag({150, 350}, {150, 870});
    EXPECT_NEAR(travelled(), 500, 0.1);
    EXPECT_THAT(events, testing::Not(testing::Contains("button")));
}

TEST_F(Lists, TheWheelScrollsUnlessSomethingModalIsUp) {
    open();
    touches().wheel({150, 250}, -2);
    touches().wheel({600, 250}, -2);
    // Two notches move 160, so 80 each; the turn at x 600 is outside the viewport and adds
    // nothing.
    EXPECT_EQ(travelled(), 160);
    scene()->addChild(Node::create())->takeTouches(-130);
    touches().wheel({150, 250}, -2);
    EXPECT_EQ(travelled(), 160);
}
