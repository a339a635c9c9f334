#pragma once

#include "maoxian/StageProgress.h"

/// The player's progress in one chapter, read from wherever LevelMapMgr keeps that of its dungeon type.
class StarSource {
public:
    StarSource(int dungeonType, int chapter) : dungeonType_(dungeonType), chapter_(chapter) {}
    /// That of the selected chapter.
    static StarSource selected();

    [[nodiscard]] bool isChapterPassed() const;
    [[nodiscard]] bool isPassed(int stage) const;
    [[nodiscard]] StarFlags stars(int stage) const;
    [[nodiscard]] int starCount(int stage) const;
    /// Whether the stage has all its stars, and their reward still waits.
    [[nodiscard]] bool canClaim(int stage) const;
    void markClaimed(int stage) const;

private:
    [[nodiscard]] bool isTimed() const;

    int dungeonType_;
    int chapter_;
};
