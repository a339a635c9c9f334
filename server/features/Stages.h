#pragma once

#include "rules/StageRules.h"
#include "server/game/Player.h"

namespace server {

/// Ticket number n opens chapter kTicketChapterBase + n.
inline constexpr int kTicketChapterBase = 300;

/// False for a chapter that the table lacks, as one of a saved character's may be.
bool isOfType(const Tables& tables, int chapter, DungeonType::Id type);

/// The DungeonType of a chapter; the request is refused when there is no such chapter.
int dungeonTypeOf(const Tables& tables, int chapter);

/// The row of a stage; the request is refused when there is none.
const tb_zhanyi_ItemData& stageRow(const Tables& tables, int chapter, int stage);

/// The id of the furthest adventure stage that the player has cleared, or 0.
int furthestStage(const Player& player);

inline bool hasAllStars(const ClearedStage& cleared) {
    return cleared.stars == std::array{1, 1, 1};
}

/// Whether an event runs on a chapter. A timed chapter is open only then.
bool hasEvent(const Tables& tables, int chapter);

/// The percentage that a running event applies to a chapter's yield or cost of that kind; 100 without one.
int eventRate(const Tables& tables, int chapter, ChapterBonusKind::Id kind);

/// The cleared stages of timed and ticket chapters: the "data" of 1015, and a battle result's "alivePassInfo".
Json::Value eventProgressJson(const Player& player);

} // namespace server
