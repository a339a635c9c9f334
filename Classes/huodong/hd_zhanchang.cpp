/*
 * Turns the open limited events into chapter entries and hands them to the shared chapter list,
 * with one extra button that opens the adventure stages.
 */
#include "huodong/hd_zhanchang.h"

#include "CData.h"
#include "rules/Kinds.h"

void hd_zhanchangLayer::bind(eng::Binder& layout) {
    ChapterList::bind(layout);
    layout.button("maoxian", this, &hd_zhanchangLayer::changeMaoXian);
}

void hd_zhanchangLayer::onLoaded() {
    std::vector<Entry> entries;
    for (const AliveFBInfo& event : levelMap().getLimitAliveFBInfoMap()) {
        const int type = event.fbType == AliveFBInfo::Ticket ? DungeonType::TicketEvent : DungeonType::TimedEvent;
        // An event whose chapter is not in the table is left out, so the list can be shorter than
        // the map.
        if (const auto* chapter = gameData().getConfigOftb_zhangjie(event.chapterId))
            entries.push_back({chapter, type, event});
    }
    showChapters(std::move(entries), "ccbResources/out_ui/u_05a.png", "guanka_hd01");
}

void hd_zhanchangLayer::changeMaoXian() {
    playClick();
    openMap(OpenMode::AdventureStages);
}
