#include "widgets/GridScreen.h"

void GridScreen::bindGrid(eng::Binder& layout, const char* first, const char* right, const char* below,
                          const char* area) {
    bindList(layout, first, below, area);
    layout.member(right, rightCell_);
}

eng::Node* GridScreen::cellAt(int index) const {
    const eng::Node* row = list()->rowAt(index / kColumns);
    return row ? row->childByTag(index) : nullptr;
}

eng::Vec2 GridScreen::shiftOf(int column) const {
    return {static_cast<float>(column) * (rightCell_->x() - sampleCell()->x()), 0};
}

void GridScreen::fillRow(Row& row, int index) {
    const int first = index * kColumns;
    for (int column = 0; column < kColumns && first + column < cellCount(); ++column) {
        Row cell(row.node()->addAt(eng::Node::create(), shiftOf(column)), sampleCell());
        cell.node()->setTag(first + column);
        cell.node()->setSize(row.node()->size());
        fillCell(cell, first + column);
    }
}

std::optional<int> GridScreen::cellUnder(int row, eng::Vec2 point, ColumnReach reach) {
    const int first = row * kColumns;
    for (int column = 0; column < kColumns && first + column < reachableCells(); ++column)
        if (isInColumn(point - shiftOf(column), sampleCell(), reach))
            return first + column;
    return std::nullopt;
}

void GridScreen::onRowTapped(int index, eng::Vec2 point) {
    if (const std::optional<int> cell = cellUnder(index, point, columns_.tap))
        onCellTapped(*cell);
    else
        onGapTapped();
}

bool GridScreen::onRowHeld(int index, eng::Vec2 point) {
    if (!columns_.holds)
        return false;
    if (const std::optional<int> cell = cellUnder(index, point, columns_.hold))
        onCellHeld(*cell);
    return true;
}
