/*
 * Keeps cell nodes for the part of a long list in view and reuses those that leave it. measure()
 * asks the source for every size and sums them in edges_; each move of the content then calls
 * scrolled(), which finds the visible indices, recycles the other cells and has showCell() fill
 * the new ones. Positions are compared as depths from the first cell, whatever the fill direction.
 * Touches highlight a cell until a drag, release or cancellation.
 */
#include "engine/ui/TableView.h"

namespace eng {

TableView::TableView(TableSource* source, Size viewport, Fill fill)
    : ScrollView(viewport, fill == Fill::LeftToRight ? Direction::Horizontal : Direction::Vertical), source_(source),
      fill_(fill) {}

TableView* TableView::create(TableSource* source, Size viewport, Fill fill) {
    auto* table = eng::create<TableView>(source, viewport, fill);
    table->reload();
    return table;
}

// Leaves no cell shown, so a setOffset() must follow, which fills the view through scrolled() even
// if the offset stays the same.
void TableView::measure() {
    highlighted_ = -1;
    for (auto cell = shown_.begin(); cell != shown_.end();)
        recycle(cell++);
    edges_.assign(1, 0);
    for (int index = 0, count = source_->cellCount(); index < count; ++index) {
        const Size cell = source_->cellSize(index);
        // Cells of 40, 60 and 50 give the edges 0, 40, 100 and 150, one more than there are cells.
        edges_.push_back(edges_.back() + along({cell.width, cell.height}));
    }
    setContentSize(fill_ == Fill::LeftToRight ? Size(edges_.back(), height()) : Size(width(), edges_.back()));
}

void TableView::reload() {
    measure();
    setOffset(startOffset());
}

void TableView::reloadInPlace() {
    // Taken before measuring, as the start moves with the content's height. In a viewport of 400,
    // content growing from 1000 to 1200 turns an offset of -500 into -700, still 100 from the
    // start.
    const Vec2 travelled = offset() - startOffset();
    measure();
    setOffset(startOffset() + travelled);
}

void TableView::refreshCell(int index) {
    if (const Ref<TableCell> cell = cellAt(index))
        source_->fillCell(*cell, index);
}

void TableView::scrollToCell(int index, float seconds) {
    const float depth = edges_[static_cast<std::size_t>(std::clamp(index, 0, cellCount()))];
    setOffset(startOffset() + onAxis(fill_ == Fill::TopDown ? depth : -depth), seconds);
}

TableCell* TableView::cellAt(int index) const {
    const auto found = shown_.find(index);
    return found == shown_.end() ? nullptr : found->second.get();
}

Vec2 TableView::startOffset() const {
    return fill_ == Fill::BottomUp ? Vec2() : ScrollView::startOffset();
}

Vec2 TableView::endOffset() const {
    return fill_ == Fill::BottomUp ? Vec2(0, std::min(0.F, height() - edges_.back())) : ScrollView::endOffset();
}

float TableView::depthOf(Vec2 inContent) const {
    return fill_ == Fill::TopDown ? edges_.back() - inContent.y : along(inContent);
}

int TableView::indexAt(float depth) const {
    // With edges 0, 40 and 100, depth 39 gives 0 and depth 40 gives 1. Before the first cell it
    // gives -1, and from 100 on the cell count, so callers must allow for both.
    return static_cast<int>(std::upper_bound(edges_.begin(), edges_.end(), depth) - edges_.begin()) - 1;
}

void TableView::scrolled() {
    constexpr float kSliver = 0.01F;
    const float oneEnd = depthOf(-offset());
    const float otherEnd = depthOf(Vec2(width(), height()) - offset());
    // The sliver leaves out a cell that merely touches the viewport's border. An empty table gets
    // first 0 and last -1, so nothing is shown.
    const int first = std::max(indexAt(std::min(oneEnd, otherEnd) + kSliver), 0);
    const int last = std::min(indexAt(std::max(oneEnd, otherEnd) - kSliver), cellCount() - 1);
    for (auto cell = shown_.begin(); cell != shown_.end();) {
        // A cell that the finger holds stays, or the button in it that carries the drag would lose the touch.
        const bool held = cell->first == pressed_ && isBeingTouched();
        if ((cell->first < first || cell->first > last) && !held)
            recycle(cell++);
        else
            ++cell;
    }
    for (int index = first; index <= last; ++index)
        if (!shown_.contains(index))
            showCell(index);
}

void TableView::showCell(int index) {
    Ref<TableCell> cell = spare_.empty() ? makeRef<TableCell>() : spare_.back();
    if (!spare_.empty())
        spare_.pop_back();
    const auto at = static_cast<std::size_t>(index);
    cell->index_ = index;
    // The source must give the size it gave in measure(), since the position below comes from the
    // stored edges.
    cell->setSize(source_->cellSize(index));
    cell->setPosition(onAxis(fill_ == Fill::TopDown ? edges_.back() - edges_[at + 1] : edges_[at]));
    // Entered before filling, so that cellAt() already finds the cell while the source works on
    // it.
    shown_[index] = cell;
    source_->fillCell(*cell, index);
    content()->addChild(cell, index);
}

void TableView::recycle(std::map<int, Ref<TableCell>>::iterator cell) {
    cell->second->stopActions();
    cell->second->removeFromParent(false);
    spare_.push_back(cell->second);
    shown_.erase(cell);
}

void TableView::unhighlight() {
    // The index is cleared before the source is told, so one highlight is not ended twice.
    if (const Ref<TableCell> cell = cellAt(std::exchange(highlighted_, -1)))
        source_->onCellUnhighlighted(*cell);
}

bool TableView::onTouchBegan(const Touch& touch) {
    if (!ScrollView::onTouchBegan(touch))
        return false;
    pressed_ = indexAt(depthOf(content()->toLocal(touch.location)));
    // A touch that catches a fast glide highlights nothing, and so cannot end as a tap.
    const Ref<TableCell> cell = wasDragged() ? nullptr : cellAt(pressed_);
    highlighted_ = cell ? pressed_ : -1;
    if (cell)
        source_->onCellHighlighted(*cell);
    return true;
}

void TableView::onTouchEnded(const Touch& touch) {
    if (!isTracking(touch))
        return;
    // Fetched before unhighlight() clears the index. After a drag it is null, which rules out a
    // tap.
    const Ref<TableCell> cell = cellAt(highlighted_);
    ScrollView::onTouchEnded(touch);
    unhighlight();
    if (cell && isHit(touch.location))
        source_->onCellTouched(*cell);
}

void TableView::onTouchCancelled(const Touch& touch) {
    ScrollView::onTouchCancelled(touch);
    unhighlight();
}

} // namespace eng
