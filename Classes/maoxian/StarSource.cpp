#include "maoxian/StarSource.h"

#include "CData.h"
#include "maoxian/LevelMapMgr.h"
#include "rules/Kinds.h"
#include "rules/StageRules.h"

#include <algorithm>

StarSource StarSource::selected() {
    return {levelMap().getSelectFBType(), levelMap().getSelectZhangJie()};
}

bool StarSource::isTimed() const {
    return dungeonType_ == DungeonType::TimedEvent;
}

bool StarSource::isChapterPassed() const {
    if (dungeonType_ == DungeonType::Adventure)
        return levelMap().getIsPassByZhangJie(chapter_);
    if (isTimed())
        return levelMap().getAliveIsPassByZhangJie(chapter_);
    const auto* stages = gameData().getConfigOftb_zhanyi(chapter_);
    return stages && std::all_of(stages->begin(), stages->end(), [this](auto* stage) { return isPassed(stage->id); });
}

bool StarSource::isPassed(int stage) const {
    if (dungeonType_ == DungeonType::Adventure)
        return levelMap().getIsPassByZhanYi(chapter_, stage);
    // Until the event maps are entered again, a won ticket stage has left nothing behind but its stars.
    return levelMap().getAliveIsPassByZhanYi(chapter_, stage) || starCount(stage) > 0;
}

StarFlags StarSource::stars(int stage) const {
    return isTimed() ? levelMap().getAliveStar(chapter_, stage) : levelMap().getFBPassStar(chapter_, stage);
}

int StarSource::starCount(int stage) const {
    return ::starCount(stars(stage));
}

bool StarSource::canClaim(int stage) const {
    return isTimed() ? levelMap().getCanRecAliveStarReward(chapter_, stage)
                     : levelMap().getCanRecFBPassStarReward(chapter_, stage);
}

void StarSource::markClaimed(int stage) const {
    const std::vector<int> allMetAndClaimed = {1, 1, 1, 1};
    if (isTimed())
        levelMap().setAliveStar(chapter_, stage, allMetAndClaimed);
    else
        levelMap().setFBPassStar(chapter_, stage, allMetAndClaimed);
}
