#pragma once

#include "engine/ui/ScrollView.h"

#include <map>

namespace eng {

/// One row or column of a TableView. It is recycled with its tag and children.
class TableCell : public Node {
public:
    [[nodiscard]] int index() const { return index_; }

private:
    friend class TableView;
    int index_ = -1;
};

/// Supplies a table's cells and hears of touches on them.
class TableSource {
public:
    virtual ~TableSource() = default;

    virtual int cellCount() = 0;
    virtual Size cellSize(int index) = 0;
    /// The cell may still hold what it showed for another index.
    virtual void fillCell(TableCell& cell, int index) = 0;

    /// The finger has come down on the cell.
    virtual void onCellHighlighted(TableCell& /*cell*/) {}
    /// It has left again, by a drag or a release.
    virtual void onCellUnhighlighted(TableCell& /*cell*/) {}
    /// It was lifted without a drag. Called inside the release.
    virtual void onCellTouched(TableCell& /*cell*/) {}
};

enum class Fill { TopDown, BottomUp, LeftToRight };

/// A list that only keeps the cells in view.
class TableView : public ScrollView {
public:
    /// The source must outlive the table's use, as the screen that holds both does.
    TableView(TableSource* source, Size viewport, Fill fill);
    /// The table comes loaded, at its first cell.
    static TableView* create(TableSource* source, Size viewport, Fill fill = Fill::TopDown);

    /// Asks the source afresh and goes back to the first cell.
    void reload();
    /// The same, but stays as far from the first cell as it was.
    void reloadInPlace();
    /// Fills one cell again, if it is in view, without scrolling.
    void refreshCell(int index);
    /// Slides the cell to the start of the viewport, as far as the ends allow.
    void scrollToCell(int index, float seconds = 0);
    /// Null when that cell is not in view.
    [[nodiscard]] TableCell* cellAt(int index) const;
    [[nodiscard]] int cellCount() const { return static_cast<int>(edges_.size()) - 1; }

    [[nodiscard]] Vec2 startOffset() const override;
    [[nodiscard]] Vec2 endOffset() const override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void scrolled() override;
    void dragBegan() override { unhighlight(); }

private:
    void measure();
    void showCell(int index);
    void recycle(std::map<int, Ref<TableCell>>::iterator cell);
    void unhighlight();
    /// How far a point of the content lies from the start of the first cell.
    [[nodiscard]] float depthOf(Vec2 inContent) const;
    [[nodiscard]] int indexAt(float depth) const;

    TableSource* source_;
    Fill fill_;
    /// The depth at which each cell starts, and the last one ends.
    std::vector<float> edges_{0};
    std::map<int, Ref<TableCell>> shown_;
    std::vector<Ref<TableCell>> spare_;
    int pressed_ = -1;
    int highlighted_ = -1;
};

} // namespace eng
