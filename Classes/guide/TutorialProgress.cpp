/*
 * Brings the stored tutorial state in line with the server's step and finds where an unfinished
 * tutorial resumes. restoreTutorial() writes marks that showBattleDemo() reads. The latter walks
 * the chapters in order, restarts the first whose end step is not done, and answers whether the
 * demo battle is to be played.
 */
#include "guide/TutorialProgress.h"

#include "PlayerMgr.h"
#include "guide/GuideMgr.h"
#include "rules/Kinds.h"
#include "rules/Milestones.h"

#include <algorithm>
#include <vector>

namespace {

/// The steps from `first` to `last` are to be marked.
struct Marks {
    int first, last;
    bool done;
};

struct Chapter {
    /// The chapter is finished once this step is done.
    int endStep;
    /// What restarts it. The last mark leaves the current step behind, so the order matters.
    std::vector<Marks> restart;
};

constexpr Marks done(int first, int last = 0) {
    // Left at 0, `last` becomes `first`: done(5100) covers just step 5100.
    return {first, std::max(first, last), true};
}

constexpr Marks open(int first, int last = 0) {
    return {first, std::max(first, last), false};
}

std::vector<Chapter> chapters() {
    // The first unfinished chapter wins, so the entries must stay in playing order. If 2002 is
    // done but 3006 is not, 2000 to 2007 become done and 3000 to 3007 open, which leaves 3007 as
    // the current step. done(4000, 4012) can omit 4013, because its chapter is reached only once
    // 4013 is done.
    return {
        {milestone::kDemoBattleOver, {open(1000, 1004)}},
        {2002, {done(1000, 1004), open(2000, 2007)}},
        {3006, {done(2000, 2007), open(3000, 3007)}},
        {4013, {done(3000, 3007), open(4000, 4013)}},
        {5013, {done(4000, 4012), open(5000, 5013), open(5200), done(5100)}},
        {6004, {done(5000, 5012), done(5100), done(5200), open(6000, 6004), open(6200), done(6100)}},
        {7005, {done(6000, 6003), done(6100), done(6200), open(7000, 7005), open(7200), done(7100)}},
        {8002, {done(7000, 7005), done(7100), done(7200), open(8000, 8002)}},
        {9008, {done(8000, 8002), open(9000, 9008)}},
        {milestone::kMainTutorialOver, {done(9000, 9008), open(10000, 10007)}},
    };
}

void restart(const Chapter& chapter) {
    for (const Marks& marks : chapter.restart) {
        for (int step = marks.first; step <= marks.last; ++step)
            GuideMgr::GetInstance()->setGuideIdState(step, marks.done, false);
    }
}

} // namespace

void restoreTutorial(int serverStep) {
    GuideMgr* guide = GuideMgr::GetInstance();
    if (serverStep == kTutorialOver) {
        guide->skipTheNoviceGuide();
    } else {
        // Marked separately, since setHasGuideID() covers just the steps below it.
        guide->setGuideIdState(serverStep, 1, false);
        guide->setHasGuideID(serverStep);
    }
}

bool showBattleDemo() {
    const GuideMgr* guide = GuideMgr::GetInstance();
    if (guide->hasGuideId(milestone::kMainTutorialOver))
        return false;
    for (const Chapter& chapter : chapters()) {
        if (guide->hasGuideId(chapter.endStep))
            continue;
        restart(chapter);
        if (chapter.endStep != milestone::kDemoBattleOver)
            return false;
        PlayerMgr::setBattleDemo();
        return true;
    }
    return false;
}
