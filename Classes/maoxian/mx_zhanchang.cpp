/*
 * Turns the chapters that the player has reached into rows of the list, and lets the tutorial
 * point at the top one. bind() must come before onLoaded(), which shows or hides the button that
 * it stores.
 */
#include "maoxian/mx_zhanchang.h"

#include "CData.h"
#include "guide/GuideMgr.h"
#include "guide/GuidePointer.h"
#include "rules/Kinds.h"

#include <algorithm>

void mx_zhanchangLayer::bind(eng::Binder& layout) {
    ChapterList::bind(layout);
    layout.member("huodong", eventsButton_);
    layout.button("huodong", this, [] {
        playClick();
        openMap(OpenMode::EventStages);
    });
}

void mx_zhanchangLayer::onLoaded() {
    eventsButton_->setVisible(gameData().playerRecord.level >= gameData().configValue("openHuodongMinLevel"));

    const int reached = levelMap().getZhangJieShowCount();
    const std::vector<AliveFBInfo> events = levelMap().getCommonAliveFBInfoMap();
    std::vector<Entry> entries;
    for (const auto* chapter : gameData().getZhangJieInfoDict()) {
        // Reached chapters are the first ones in the dictionary's order: with a count of 3, the
        // first three adventure chapters get in, and chapters of other types use up none of the
        // count.
        if (chapter->type != DungeonType::Adventure || std::ssize(entries) == reached)
            continue;
        const auto event = std::ranges::find(events, chapter->id, &AliveFBInfo::chapterId);
        entries.push_back(
            {chapter, DungeonType::Adventure, event != events.end() ? std::optional(*event) : std::nullopt});
    }
    // Puts the chapter added last at index 0, the one that showLittleLevel() opens.
    std::ranges::reverse(entries);
    showChapters(std::move(entries), "ccbResources/out_ui/u_05.png", "guanka_pt01");
}

void mx_zhanchangLayer::showGuide() {
    if (stepDone(kGuidedStagesOver))
        return;
    if (const int step = firstStepDue({{4001, 4000}, {5200, 5100}, {6200, 6100}, {7200, 7100}}))
        showPointer({.step = step,
                     .mark = GuidePointer::Unreported,
                     .rect = {80, firstRowY(frame().descriptionBlock()), 488, 80}},
                    eng::weakCall(this, &mx_zhanchangLayer::showLittleLevel));
}
