/*
 * Draws a row for each chapter it is given and opens the stage list of the one tapped. A subclass
 * passes the entries to showChapters(), and the list then asks for them row by row. A tap stores
 * chapter and dungeon type in the level map, from which the next screen is chosen.
 */
#include "maoxian/ChapterList.h"

#include "CData.h"
#include "TextLookup.h"
#include "maoxian/StarSource.h"
#include "rules/Kinds.h"
#include "widgets/TimeText.h"

#include <algorithm>
#include <limits>

namespace {

std::string bonusText(const AliveFBInfo& event) {
    // The rate is in percent, so 150 is shown as a factor of 1.5. Types without a bonus, such as
    // Ticket, give an empty text.
    const double factor = event.fbRate / 100.0;
    switch (event.fbType) {
    case AliveFBInfo::ExperienceBonus: return doChinese("fb_addExpRate", factor);
    case AliveFBInfo::CoinBonus: return doChinese("fb_addMoneyRate", factor);
    case AliveFBInfo::DropBonus: return doChinese("fb_addDropRate", factor);
    case AliveFBInfo::EnergyRate: return doChinese("fb_addEnemy", factor);
    default: return {};
    }
}

int ticketCount(const AliveFBInfo& event) {
    // For a ticket chapter endTime holds a count. Clamping keeps the conversion to int within
    // range: -1 becomes 0, and 3000000000 becomes 2147483647.
    return static_cast<int>(std::clamp<double>(event.endTime, 0, std::numeric_limits<int>::max()));
}

} // namespace

void ChapterList::bind(eng::Binder& layout) {
    bindList(layout, "guanka_01", "guanka_02");
    seal_.bind(layout);
    layout.member("scenery", scenery_);
    layout.member("label_01c", name_);
    layout.member("time_bg", eventTag_);
    layout.member("label_01a", remaining_);
    layout.member("label_02a", bonus_);
}

void ChapterList::showChapters(std::vector<Entry> entries, const char* rowPicture, const char* descriptionKey) {
    // Has to precede showList(), as rowCount() and fillRow() read the entries.
    entries_ = std::move(entries);
    rowPicture_ = rowPicture;
    shiftDown({scenery_});
    showList(descriptionKey, {.slideIn = true, .wholeGap = true});
}

void ChapterList::fillRow(Row& row, int index) {
    const Entry& entry = entries_[index];
    row.node()->setTag(entry.chapter->id);
    row.background(rowPicture_);
    // Looked up under the entry's own dungeon type, not the one selected at the moment. A chapter
    // here is either cleared or fresh, never locked.
    const bool passed = StarSource(entry.dungeonType, entry.chapter->id, StarSource::View::List).isChapterPassed();
    seal_.add(row, passed ? ProgressSeal::Cleared : ProgressSeal::Fresh);
    row.label(name_, getLanguageDec(entry.chapter->name))->setAnchor({0, 0});
    if (entry.event)
        showEvent(row, *entry.event, entry.dungeonType == DungeonType::TicketEvent);
}

void ChapterList::showEvent(Row& row, const AliveFBInfo& event, bool countsTickets) const {
    row.sprite(eventTag_, "ccbResources/out_ui/zhaohuan_shengyu.png");
    if (countsTickets) {
        row.label(remaining_, doChinese("ticktesCount", ticketCount(event)));
        return;
    }
    // Both times are by the server's clock: an end at 5000 seen at 4400 leaves 600.
    row.label(remaining_, timeLeftText(event.endTime - CData::getCurTime()));
    row.label(bonus_, bonusText(event));
}

void ChapterList::onRowTapped(int index, eng::Vec2 /*point*/) {
    playClick();
    openChapter(index);
}

void ChapterList::openChapter(int index) {
    if (index >= rowCount())
        return;
    // Chapter and type must both be set before the call below, which picks the adventure or event
    // screen by the selected type.
    levelMap().setSelectZhangJie(entries_[index].chapter->id);
    levelMap().setSelectFBType(entries_[index].dungeonType);
    openSelectedChapter();
}
