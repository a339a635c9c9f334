/*
 * Lays a grid over a plain list by the rule cell = row * 5 + column, used when drawing, looking up
 * and meeting a touch. Its measures come from the sample cells, so bindGrid() has to run before
 * showGrid(). Cells are drawn at columnGap() intervals, which may be cut to whole points, while
 * touches are matched at the samples' uncut pitch.
 */
#include "widgets/GridScreen.h"

void GridScreen::bindGrid(eng::Binder& layout, const char* first, const char* right, const char* below,
                          const char* area) {
    bindList(layout, first, below, area);
    layout.member(right, rightCell_);
}

eng::Node* GridScreen::cellAt(int index) const {
    // Cell 7 lies in row 1 and is found there by the tag 7 that fillRow() gave it.
    const eng::Node* row = list()->rowAt(index / kColumns);
    return row ? row->childByTag(index) : nullptr;
}

void GridScreen::showGrid(const char* descriptionKey, ListOptions options, const ListPlacement& placement) {
    const eng::Node* sample = sampleCell();
    options.rowWidth = kColumns * sample->width() + static_cast<float>(cells_.gapsInRow) * columnGap();
    options.wholeGap = cells_.wholeGaps;
    // Samples 100 high and 110.5 apart give 10.5 here, even when wholeGaps cuts the rows' pitch to
    // 110.
    if (cells_.onSampleGap)
        options.rowY = std::abs(sample->y() - templates().secondRow->y()) - sample->height();
    showList(descriptionKey, options, placement);
}

float GridScreen::columnGap() const {
    const float gap = rightCell_->x() - sampleCell()->x() - sampleCell()->width();
    return cells_.wholeGaps ? std::trunc(gap) : gap;
}

eng::Vec2 GridScreen::placeOf(int column) const {
    return {static_cast<float>(column) * (sampleCell()->width() + columnGap()), 0};
}

eng::Vec2 GridScreen::shiftOf(int column) const {
    return {static_cast<float>(column) * (rightCell_->x() - sampleCell()->x()), 0};
}

void GridScreen::fillRow(Row& row, int index) {
    const int first = index * kColumns;
    // The last row may be short: with 12 cells, row 2 starts at 10 and stops after 11.
    for (int column = 0; column < kColumns && first + column < cellCount(); ++column) {
        Row cell(row.node()->addAt(eng::Node::create(), placeOf(column)), sampleCell());
        cell.node()->setTag(first + column);
        cell.node()->setSize(row.node()->size());
        fillCell(cell, first + column);
    }
}

std::optional<int> GridScreen::columnUnder(eng::Vec2 point, ColumnReach reach) const {
    // The point is moved back by the column's shift, so the first sample alone serves to test all
    // five columns.
    for (int column = 0; column < kColumns; ++column)
        if (isInColumn(point - shiftOf(column), sampleCell(), reach))
            return column;
    return std::nullopt;
}

std::optional<int> GridScreen::cellUnder(int row, eng::Vec2 point, ColumnReach reach) {
    const std::optional<int> column = columnUnder(point, reach);
    // A column can be met where no cell exists: with 12 reachable cells, column 3 of row 2 would
    // be 13, so it counts as none.
    if (!column || row * kColumns + *column >= reachableCells())
        return std::nullopt;
    return row * kColumns + *column;
}

void GridScreen::onRowTapped(int index, eng::Vec2 point) {
    if (const std::optional<int> cell = cellUnder(index, point, columns_.tap))
        onCellTapped(*cell);
    else
        onGapTapped(columnUnder(point, columns_.tap).has_value());
}

bool GridScreen::onRowHeld(int index, eng::Vec2 point) {
    if (!columns_.holds)
        return false;
    if (const std::optional<int> cell = cellUnder(index, point, columns_.hold))
        onCellHeld(*cell);
    return true;
}
