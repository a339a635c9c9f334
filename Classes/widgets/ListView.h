#pragma once

#include "engine/ui/TableView.h"
#include "widgets/Gestures.h"
#include "widgets/Row.h"

/// What a ListView shows. Indices count from 0 and leave the spacer rows out. Points are those of the window.
class ListSource {
public:
    virtual ~ListSource() = default;

    virtual int rowCount() = 0;
    /// The row is empty.
    virtual void fillRow(Row& row, int index) = 0;
    /// Plays no sound.
    virtual void onRowTapped(int /*index*/, eng::Vec2 /*point*/) {}
    /// The finger has rested on the row. True uses the press up, so that no tap follows.
    virtual bool onRowHeld(int /*index*/, eng::Vec2 /*point*/) { return false; }
    /// The finger of a touch that the list took has moved.
    virtual void onFingerMoved() {}
};

struct ListOptions {
    /// Empty rows before the first, which lie behind a screen's title bar. A list in a popup has none.
    int spacers = 1;
    /// Empty rows after the last.
    int trailers = 0;
    /// The rows slide in from the sides when the screen appears.
    bool slideIn = false;
    /// A row's background darkens under the finger.
    bool pressable = false;
    int touchPriority = priority::kScreen;
    /// The distance between rows, where it is not that of the two template rows.
    float pitch = 0;
    /// How wide a row's cell is, where it is not as wide as the first template row.
    std::optional<float> rowWidth;
    /// The gap that the template rows leave between them is cut to whole points, and the pitch with it.
    bool wholeGap = false;
    /// How high a row stands in its cell. By default it stands on the gap under it, and its top meets the cell's.
    std::optional<float> rowY;
    /// A tap must end less than eng::kTapSlop from its start, where most lists take one that ends at the slop too.
    bool strictSlop = false;
};

/// The template members that give a list its geometry. All three have the same parent.
struct ListTemplates {
    eng::Ref<eng::Node> area;
    eng::Ref<eng::Node> firstRow;
    eng::Ref<eng::Node> secondRow;

    /// `second` may be null; see ListOptions::pitch.
    void bind(eng::Binder& layout, const char* first, const char* second, const char* areaName = "view_rec");
};

/// A vertical list that fills the template area and takes its own touches. Most screens get theirs from ListScreen.
class ListView : public eng::Node, private eng::TableSource {
public:
    /// The source must outlive the list's use. The list comes loaded.
    static ListView* create(ListSource* source, const ListTemplates& templates, const ListOptions& options = {});
    ListView(ListSource* source, ListTemplates templates, const ListOptions& options);

    /// Asks the source afresh, and goes back to the top.
    void reload() { table_->reload(); }
    /// Asks the source afresh, without scrolling.
    void refresh() { table_->reloadInPlace(); }
    void refreshRow(int index) { table_->refreshCell(index + options_.spacers); }
    /// Brings the row to where the first one stands at first, as far as the ends allow.
    void scrollToRow(int index, float seconds = 0) { table_->scrollToCell(index, seconds); }
    /// What holds the row's pieces; null when the row is out of view.
    [[nodiscard]] eng::Node* rowAt(int index) const;
    [[nodiscard]] eng::TableView* table() const { return table_; }
    /// Where the finger went down, for a source that tells its columns by the press rather than by the release.
    [[nodiscard]] eng::Vec2 touchStart() const { return touch_.start; }
    /// Cuts the list off above that y of its parent, for the eye and for the finger.
    void cutOffAbove(float top);
    /// The same just above where the first row rests, for a list whose spacers lie behind a header of its own.
    void cutOffAboveFirstRow();
    /// Where the top of the first row rests while the list is at its start, in the parent's points.
    [[nodiscard]] float firstRowTop() const;

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    void onTouchCancelled(const eng::Touch& touch) override;

private:
    bool init() override;
    void onEnterFinished() override;

    int cellCount() override;
    eng::Size cellSize(int /*index*/) override { return {rowWidth_, pitch_}; }
    void fillCell(eng::TableCell& cell, int index) override;
    void onCellHighlighted(eng::TableCell& cell) override;
    void onCellUnhighlighted(eng::TableCell& cell) override { shade(cell, eng::kWhite); }
    void onCellTouched(eng::TableCell& cell) override;

    /// Empty for a spacer.
    [[nodiscard]] std::optional<int> rowOf(int cellIndex) const;
    void shade(eng::TableCell& cell, eng::Color color) const;

    ListSource* source_;
    ListTemplates templates_;
    ListOptions options_;
    float pitch_;
    float rowWidth_;
    eng::Ref<eng::TableView> table_;
    eng::TouchForwarder forwarder_;
    PressGesture press_{this};
    /// The latest news of the finger, and whether its release was a tap.
    eng::Touch touch_;
    bool tapped_ = false;
};

/// How far a column reaches from the x of its template member: as far as the member is drawn, scaled, or as far as its
/// unscaled width.
enum class ColumnReach { Drawn, Unscaled };

/// Whether the point lies in a template member's column, whatever its height: from the member's x, the place of its
/// anchor point, to the reach of its width.
bool isInColumn(eng::Vec2 point, const eng::Node* model, ColumnReach reach = ColumnReach::Drawn);
