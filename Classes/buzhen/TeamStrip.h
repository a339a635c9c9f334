#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"
#include "rules/Kinds.h"
#include "widgets/Gestures.h"
#include "widgets/Row.h"

/// Five pages side by side, one a team, with a marker for each. The page on show is the current team's. It takes no
/// touches: its screen tells swipes from taps.
class TeamStrip : private eng::TableSource {
public:
    /// Draws the current team on an empty page, which is built as a row is.
    using PageFiller = std::function<void(Row& page)>;

    /// `page` names the hidden template of a page, which is as wide as the window.
    void bind(eng::Binder& layout, const char* page);
    /// Builds the strip in the template's place, at the current team.
    void build(PageFiller fillPage);

    /// Makes a team the current one and slides to its page. False, with nothing done, for a team that does not exist
    /// and while the last slide still runs.
    bool showteamInfo(int team, float seconds);
    /// Slides to the next team for 1, and to the previous one for -1.
    bool changeTeam(int delta);
    /// Turns the page the way that the finger went.
    bool follow(Swipe swipe);
    /// Draws the current team afresh.
    void refresh();

    /// Where the pages are, in the window.
    [[nodiscard]] eng::Rect area() const { return page_->windowBounds(); }

private:
    int cellCount() override { return kTeamCount; }
    eng::Size cellSize(int /*index*/) override { return page_->size(); }
    void fillCell(eng::TableCell& cell, int index) override;

    PageFiller fillPage_;
    eng::Ref<eng::Node> page_;
    std::array<eng::Ref<eng::Button>, kTeamCount> markers_;
    eng::Ref<eng::TableView> table_;
};
