/*
 * Shows a source's rows in a table view and tells the source of taps and holds. The list takes
 * each touch itself, notes it, and forwards it to the table, whose cell callbacks come back here
 * to shade the row, start the hold timer or report the tap. The table counts spacers and trailers
 * as cells while the source knows only its own rows, so indices pass through rowOf() on their way
 * to the source.
 */
#include "widgets/ListView.h"

#include "zhujiemian/zhujiemian.h"

namespace {

constexpr eng::Color kPressedShade{205, 205, 215};

float pitchOf(const ListTemplates& templates, const ListOptions& options) {
    // Without a second template there is no distance to measure, so such a list has to bring its
    // own pitch.
    if (options.pitch > 0 || !templates.secondRow)
        return options.pitch;
    const float distance = std::abs(templates.firstRow->y() - templates.secondRow->y());
    const float height = templates.firstRow->height();
    // Rows 100 high and 112.6 apart leave a gap of 12.6, cut to 12, for a pitch of 112.
    return options.wholeGap ? height + std::trunc(distance - height) : distance;
}

} // namespace

void ListTemplates::bind(eng::Binder& layout, const char* first, const char* second, const char* areaName) {
    layout.member(areaName, area);
    layout.member(first, firstRow);
    if (second)
        layout.member(second, secondRow);
}

ListView* ListView::create(ListSource* source, const ListTemplates& templates, const ListOptions& options) {
    return eng::create<ListView>(source, templates, options);
}

// The pitch and the row width are read from the member templates_, since the parameter has been
// moved from; this relies on templates_ being declared before both.
ListView::ListView(ListSource* source, ListTemplates templates, const ListOptions& options)
    : source_(source), templates_(std::move(templates)), options_(options), pitch_(pitchOf(templates_, options)),
      rowWidth_(options.rowWidth.value_or(templates_.firstRow->width())) {}

bool ListView::init() {
    const eng::Rect area = templates_.area->bounds();
    setPosition(area.origin());
    setSize(area.size());
    table_ = addChild(eng::TableView::create(this, area.size()));
    table_->setTouchEnabled(false);
    takeTouches(options_.touchPriority);
    return true;
}

void ListView::onEnterFinished() {
    if (options_.slideIn)
        zhujiemian::addTableViewAni(table_, table_->cellCount());
}

void ListView::cutOffAbove(float top) {
    // The minimum lets a cut only shorten the list, so after several cuts the lowest one holds.
    setSize({width(), std::min(height(), top - y())});
    setClipping(true);
}

void ListView::cutOffAboveFirstRow() {
    cutOffAbove(templates_.firstRow->y() + pitch_);
}

float ListView::firstRowTop() const {
    // With y 0, a table 800 high, one spacer, a pitch of 110 and rows 100 high, the cell's top is
    // 690. The default rowY of 10 puts the row's top there too; a rowY of 0 puts it at 680.
    const float cellTop = y() + table_->height() - static_cast<float>(options_.spacers) * pitch_;
    const float height = templates_.firstRow->height();
    return cellTop - pitch_ + options_.rowY.value_or(pitch_ - height) + height;
}

eng::Node* ListView::rowAt(int index) const {
    const eng::TableCell* cell = table_->cellAt(index + options_.spacers);
    return cell && !cell->children().empty() ? cell->children().front().get() : nullptr;
}

std::optional<int> ListView::rowOf(int cellIndex) const {
    const int index = cellIndex - options_.spacers;
    // Trailers are refused as well as spacers, and the count is asked for anew, so a row that the
    // source has since dropped is not reported.
    return index >= 0 && index < source_->rowCount() ? std::optional(index) : std::nullopt;
}

int ListView::cellCount() {
    return options_.spacers + source_->rowCount() + options_.trailers;
}

void ListView::fillCell(eng::TableCell& cell, int index) {
    cell.removeAllChildren();
    const std::optional<int> shown = rowOf(index);
    if (!shown)
        return;
    const eng::Rect model = templates_.firstRow->bounds();
    // The row node goes directly under the cell, where rowAt() and shade() look for it. Its x is
    // made relative to the list: a template at 30 in an area at 20 stands 10 into the cell.
    Row row(cell.addAt(eng::Node::create(), {model.x - x(), options_.rowY.value_or(pitch_ - model.height)}),
            templates_.firstRow);
    row.node()->setSize(model.size());
    source_->fillRow(row, *shown);
}

void ListView::shade(eng::TableCell& cell, eng::Color color) const {
    if (!options_.pressable)
        return;
    for (const eng::Node* row : cell.children())
        if (eng::Node* background = row->childByTag(Row::kBackgroundTag))
            background->setColor(color);
}

void ListView::onCellHighlighted(eng::TableCell& cell) {
    shade(cell, kPressedShade);
    // The index is captured rather than the cell, and is looked up again when the timer fires.
    press_.began([this, index = cell.index()] {
        const eng::Hold hold(table_);
        const std::optional<int> row = rowOf(index);
        if (!row || !source_->onRowHeld(*row, touch_.start))
            return false;
        // The rest of the touch must not scroll the list behind whatever has opened.
        forwarder_.cancelled(touch_);
        return true;
    });
}

void ListView::onCellTouched(eng::TableCell& cell) {
    if (const std::optional<int> row = rowOf(cell.index()); row && tapped_)
        source_->onRowTapped(*row, touch_.location);
}

bool ListView::onTouchBegan(const eng::Touch& touch) {
    // Stored before forwarding, because the hold started by a highlighted cell reads touch_.
    touch_ = touch;
    return forwarder_.began(touch, {table_});
}

void ListView::onTouchMoved(const eng::Touch& touch) {
    press_.moved();
    forwarder_.moved(touch);
    source_->onFingerMoved();
}

void ListView::onTouchEnded(const eng::Touch& touch) {
    touch_ = touch;
    // Settled before the release is forwarded, because onCellTouched() reads tapped_ to decide
    // whether to report the row.
    tapped_ = press_.ended(touch) && (!options_.strictSlop || touch.distanceFromStart() < eng::kTapSlop);
    forwarder_.ended(touch);
}

void ListView::onTouchCancelled(const eng::Touch& touch) {
    press_.moved();
    forwarder_.cancelled(touch);
}

bool isInColumn(eng::Vec2 point, const eng::Node* model, ColumnReach reach) {
    // A template with a parent is measured in window points, like the points that the list hands
    // out.
    const float left = model->parent() ? model->parent()->toWindow(model->position()).x : model->x();
    const float width = model->width() * (reach == ColumnReach::Drawn ? model->scaleX() : 1);
    // Both edges count: a member at 40, 100 wide and scaled by 0.8, reaches to 120 as drawn and to
    // 140 unscaled.
    return point.x >= left && point.x <= left + width;
}
