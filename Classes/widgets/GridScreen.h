#pragma once

#include "widgets/ListScreen.h"

/// How a grid answers the finger: grids differ in how far their columns reach from the x of the sample cell.
struct GridColumns {
    ColumnReach tap = ColumnReach::Unscaled;
    ColumnReach hold = ColumnReach::Drawn;
    /// A finger that rests on a row opens what the cell under it holds, and the press is used up even when it met no
    /// cell. Without, a press is a tap however long it rests.
    bool holds = false;
};

/// How far apart a grid's cells stand. By default they stand as far apart as the sample cells, and a row reaches from
/// the first cell to the end of the fifth.
struct GridCells {
    /// The gaps that the samples leave between them are cut to whole points, across and down, where the cells stand;
    /// the columns that a finger meets still start at the samples' pitch.
    bool wholeGaps = false;
    /// How many gaps a row is wide beside its five cells.
    int gapsInRow = 4;
    /// The cells stand on the gap that the samples leave, even where the rows stand whole gaps apart.
    bool onSampleGap = false;
};

/// A list screen whose rows hold five cells each. Cells are counted from 0, row by row. A finger meets column j from j
/// pitches right of the first sample's x, where its cells stand unless GridCells says otherwise; a touch on none of the
/// columns meets no cell.
class GridScreen : public ListScreen {
public:
    static constexpr int kColumns = 5;

    /// What holds the cell's pieces; null when the cell is out of view.
    [[nodiscard]] eng::Node* cellAt(int index) const;

protected:
    /// Names the three sample cells: the first, its right neighbour, and the first of the next row.
    void bindGrid(eng::Binder& layout, const char* first, const char* right, const char* below,
                  const char* area = "view_rec");
    /// For a grid whose columns reach otherwise than most; call it before the first touch.
    void setColumns(GridColumns columns) { columns_ = columns; }
    /// For a grid whose cells stand otherwise than most; call it before showGrid().
    void setCells(GridCells cells) { cells_ = cells; }
    /// Does what showList() does, with rows as wide and as far apart as the cells stand.
    void showGrid(const char* descriptionKey, ListOptions options = {}, const ListPlacement& placement = {});
    /// The first sample: the model of a cell's icon.
    [[nodiscard]] const eng::Node* sampleCell() const { return templates().firstRow; }
    void refreshCell(int index) { list()->refreshRow(index / kColumns); }

    virtual int cellCount() = 0;
    /// The cells that a touch can meet, drawn or not: the grid has rows for them. Most grids can meet only the cells
    /// they draw.
    virtual int reachableCells() { return cellCount(); }
    /// The cell is built as a row is, with the first sample for its template.
    virtual void fillCell(Row& cell, int index) = 0;
    /// Plays no sound.
    virtual void onCellTapped(int /*index*/) {}
    /// A tap on a row has met no cell. `inColumn`: it fell in a column after the last cell, not between two columns.
    virtual void onGapTapped(bool /*inColumn*/) {}
    /// Only for a grid whose columns say that it holds.
    virtual void onCellHeld(int /*index*/) {}

private:
    int rowCount() final { return (std::max(cellCount(), reachableCells()) + kColumns - 1) / kColumns; }
    void fillRow(Row& row, int index) final;
    void onRowTapped(int index, eng::Vec2 point) final;
    bool onRowHeld(int index, eng::Vec2 point) final;

    /// How far right of the first column's cells that column's cells stand.
    [[nodiscard]] eng::Vec2 placeOf(int column) const;
    /// How far right of the first sample's x a finger meets that column.
    [[nodiscard]] eng::Vec2 shiftOf(int column) const;
    /// Between one cell's end and the next one's start, as the cells stand.
    [[nodiscard]] float columnGap() const;
    /// The first column that the point lies in, as far as a finger reaches.
    [[nodiscard]] std::optional<int> columnUnder(eng::Vec2 point, ColumnReach reach) const;
    std::optional<int> cellUnder(int row, eng::Vec2 point, ColumnReach reach);

    eng::Ref<eng::Node> rightCell_;
    GridColumns columns_;
    GridCells cells_;
};
