#pragma once

#include "maoxian/StageProgress.h"

/// The player's progress in one chapter, read from wherever LevelMapMgr keeps that of its dungeon type.
class StarSource {
public:
    /// The lists of the event maps read the server's event progress for both kinds of event chapter. A stage's summary
    /// reads a ticket stage's stars beside the adventure's, where its battles and its claim record them.
    enum class View { Summary, List };

    StarSource(int dungeonType, int chapter, View view = View::Summary)
        : dungeonType_(dungeonType), chapter_(chapter), readsEventProgress_(readsEventProgress(dungeonType, view)) {}
    /// That of the selected chapter.
    static StarSource selected(View view = View::Summary);

    [[nodiscard]] bool isChapterPassed() const;
    [[nodiscard]] bool isPassed(int stage) const;
    [[nodiscard]] StarFlags stars(int stage) const;
    [[nodiscard]] int starCount(int stage) const;
    /// Whether the stage has all its stars, and their reward still waits.
    [[nodiscard]] bool canClaim(int stage) const;
    void markClaimed(int stage) const;

private:
    static bool readsEventProgress(int dungeonType, View view);

    int dungeonType_;
    int chapter_;
    bool readsEventProgress_;
};
