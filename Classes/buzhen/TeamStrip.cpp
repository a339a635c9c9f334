/*
 * Pages through the teams in a table that takes no touches and moves only by code. Every turn ends
 * in showteamInfo, which stores the new team index before it scrolls and redraws, because fillCell
 * fills only the cell of the stored team and leaves others empty.
 */
#include "buzhen/TeamStrip.h"

#include "CData.h"

namespace {

constexpr const char* kSlideTimer = "teamSlide";

} // namespace

void TeamStrip::bind(eng::Binder& layout, const char* page) {
    layout.member(page, page_);
    layout.members("duiwu%d", markers_);
}

void TeamStrip::build(PageFiller fillPage) {
    fillPage_ = std::move(fillPage);
    table_ = addBeside(eng::TableView::create(this, page_->size(), eng::Fill::LeftToRight), page_);
    table_->setTouchEnabled(false);
    showteamInfo(std::clamp(gameData().getTeamIndex(), 1, kTeamCount), 0);
}

bool TeamStrip::showteamInfo(int team, float seconds) {
    if (team < 1 || team > kTeamCount || table_->isScheduled(kSlideTimer))
        return false;
    gameData().setTeamIndex(team);
    for (int marker = 1; marker <= kTeamCount; ++marker)
        markers_[marker - 1]->setEnabled(marker != team);
    table_->scrollToCell(team - 1, seconds);
    // The callback is empty because only the timer's presence counts: while it is scheduled, the
    // check above refuses another turn. A jump with 0 seconds sets none.
    if (seconds > 0)
        table_->scheduleOnce(kSlideTimer, seconds, [] {});
    refresh();
    return true;
}

bool TeamStrip::changeTeam(int delta) {
    return showteamInfo(gameData().getTeamIndex() + delta, kPageSlideSeconds);
}

bool TeamStrip::follow(Swipe swipe) {
    return swipe != Swipe::None && changeTeam(swipe == Swipe::Left ? 1 : -1);
}

void TeamStrip::refresh() {
    table_->refreshCell(gameData().getTeamIndex() - 1);
}

void TeamStrip::fillCell(eng::TableCell& cell, int index) {
    cell.removeAllChildren();
    if (index != gameData().getTeamIndex() - 1)
        return;
    Row page(&cell, page_);
    fillPage_(page);
}
