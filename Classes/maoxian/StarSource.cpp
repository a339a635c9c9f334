/*
 * Directs questions about one chapter's progress to the matching records of levelMap(). Two
 * choices are made separately: whether a stage is passed depends on the dungeon type alone, while
 * stars and claims follow a flag that is fixed at construction and depends on the view too. The
 * object holds no progress itself, so each call reads the present records.
 */
#include "maoxian/StarSource.h"

#include "maoxian/LevelMapMgr.h"
#include "rules/Kinds.h"
#include "rules/StageRules.h"

StarSource StarSource::selected(View view) {
    return {levelMap().getSelectFBType(), levelMap().getSelectZhangJie(), view};
}

bool StarSource::readsEventProgress(int dungeonType, View view) {
    // A timed event reads the event progress in both views, a ticket event only in a list, and the
    // adventure in neither.
    return dungeonType == DungeonType::TimedEvent || (view == View::List && dungeonType == DungeonType::TicketEvent);
}

bool StarSource::isChapterPassed() const {
    return dungeonType_ == DungeonType::Adventure ? levelMap().getIsPassByZhangJie(chapter_)
                                                  : levelMap().getAliveIsPassByZhangJie(chapter_);
}

bool StarSource::isPassed(int stage) const {
    return dungeonType_ == DungeonType::Adventure ? levelMap().getIsPassByZhanYi(chapter_, stage)
                                                  : levelMap().getAliveIsPassByZhanYi(chapter_, stage);
}

StarFlags StarSource::stars(int stage) const {
    return readsEventProgress_ ? levelMap().getAliveStar(chapter_, stage) : levelMap().getFBPassStar(chapter_, stage);
}

int StarSource::starCount(int stage) const {
    // The leading :: is needed because the member of the same name hides the free function that
    // counts flags.
    return ::starCount(stars(stage));
}

bool StarSource::canClaim(int stage) const {
    return readsEventProgress_ ? levelMap().getCanRecAliveStarReward(chapter_, stage)
                               : levelMap().getCanRecFBPassStarReward(chapter_, stage);
}

void StarSource::markClaimed(int stage) const {
    const std::vector<int> allMetAndClaimed = {1, 1, 1, 1};
    // A ticket stage takes this way even when its list reads the event progress, because
    // setFBPassStar updates both records for a ticket chapter, whereas setAliveStar would change
    // only the event one.
    if (dungeonType_ == DungeonType::TimedEvent)
        levelMap().setAliveStar(chapter_, stage, allMetAndClaimed);
    else
        levelMap().setFBPassStar(chapter_, stage, allMetAndClaimed);
}
