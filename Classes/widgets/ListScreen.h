#pragma once

#include "widgets/CBaseViewArr.h"
#include "widgets/ListView.h"
#include "widgets/ScreenFrame.h"

/// A child of a list screen that bears `kTag`, such as a scroll bar, is told of the list's every move.
class ScrollFollower {
public:
    static constexpr int kTag = 1000;

    virtual ~ScrollFollower() = default;
    /// The y of eng::ScrollView::offset().
    virtual void onListScrolled(float offset) = 0;
};

/// Where the blocks of a whole list screen go. On a tall window the list's rectangle and the buttons move down by their
/// shares of the screen offset, and the rectangle grows by its own share; the counts move down by theirs, and the
/// description by all of it. On a window no taller than the design, the rectangle and the buttons move down by so many
/// points. The defaults keep the list's top where it is and let it reach the foot of the window.
struct ListPlacement {
    float listDrop = 1;
    float listGrowth = 1;
    float buttonsDrop = 1;
    float countsDrop = 1;
    float listDropWhenShort = 0;
    float buttonsDropWhenShort = 0;
    /// Whether the buttons stand above the list too, for a list that reaches under them.
    bool buttonsAboveList = true;
};

/// The base of a layer that shows one list. A subclass calls bindList() from bind() and showList() from onLoaded(),
/// and is the list's source. Rows that a reply brings are shown with `list()->reload()`.
template <class Base>
class BasicListScreen : public Base, protected ListSource {
public:
    /// Null until the layout has loaded.
    [[nodiscard]] ListView* list() const { return list_; }

protected:
    /// Binds the template rows, the list's rectangle and the blocks of ScreenFrame; and the base's return button. A
    /// layout may add "node_band", a banner beside the list's rectangle, anchored at its middle and standing at the top
    /// of the room that a tall window opens between the title bar and a list that moves down further than it grows.
    void bindList(eng::Binder& layout, const char* firstRow, const char* secondRow, const char* area = "view_rec");
    /// For a whole screen: places the list and the frame for the window, shows the frame and builds the list. The
    /// banner shows, centred in that room and scaled to fill it, by 0.55 to 1.4, only where it fits at all; the list is
    /// then cut off above its first row, so that no row scrolls over the banner.
    void showList(const char* descriptionKey, const ListOptions& options = {}, const ListPlacement& placement = {});
    /// For a popup, which moves its own members first and keeps every touch from what lies below: builds the list.
    void showPopupList(const ListOptions& options = {.spacers = 0});
    /// Builds the list where its rectangle stands, for a layer that has done the rest itself.
    void addList(const ListOptions& options);

    [[nodiscard]] const ListTemplates& templates() const { return templates_; }
    [[nodiscard]] const ScreenFrame& frame() const { return frame_; }

private:
    void tellScrollFollower();
    void placeBanner();

    ListTemplates templates_;
    ScreenFrame frame_;
    eng::Ref<ListView> list_;
    eng::Ref<eng::Node> banner_;
};

extern template class BasicListScreen<eng::Layer>;
extern template class BasicListScreen<CBaseViewArr>;

using ListScreen = BasicListScreen<eng::Layer>;
/// A list screen whose "menuitemReturn" button goes home.
using MainListScreen = BasicListScreen<CBaseViewArr>;
