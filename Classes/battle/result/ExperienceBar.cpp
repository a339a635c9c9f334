#include "battle/result/ExperienceBar.h"

#include "CData.h"
#include "PlayerMgr.h"
#include "engine/layout/Timelines.h"
#include "maoxian/LevelMapMgr.h"

namespace {

constexpr const char* kTimer = "fill";
/// Divided by the player's experience, this is the time between two steps.
constexpr float kPace = 0.15F;
constexpr float kShareOfLevelPerStep = 0.015F;

} // namespace

void ExperienceBar::start(eng::Sprite* bar, float delay) {
    bar_ = bar;
    level_ = levelMap().getBattleBeginLevel();
    experience_ = static_cast<float>(levelMap().getBattleBeginExp());
    if (required() <= 0)
        return;

    bar_->setScaleX(std::min(experience_ / required(), 1.F));
    bar_->runSequence({act::delay(delay), act::call([this] {
                           // A level that was reached to the point leaves no experience, and is celebrated too.
                           const int earned = gameData().playerRecord.exp;
                           const float interval = earned > 0 ? kPace / static_cast<float>(earned) : 0;
                           bar_->schedule(kTimer, interval, [this] { fill(); });
                       })});
}

bool ExperienceBar::isCelebrating() const {
    const eng::Timelines* timelines = celebration_ ? celebration_->layer()->timelines() : nullptr;
    return timelines && !timelines->playing().empty();
}

float ExperienceBar::required() const {
    const levelItemData* row = gameData().getConfigOfLevel(level_);
    return row ? static_cast<float>(row->ExpRequired) : 0;
}

void ExperienceBar::fill() {
    if (held_)
        return;
    const PlayerRecord& player = gameData().playerRecord;
    const bool caughtUp = level_ >= player.level;
    experience_ += required() * kShareOfLevelPerStep;

    if (required() <= 0 || (caughtUp && experience_ > static_cast<float>(player.exp)))
        bar_->unschedule(kTimer);
    else if (!caughtUp && experience_ > required())
        celebrateLevel();
    else
        bar_->setScaleX(std::min(experience_ / required(), 1.F));
}

void ExperienceBar::celebrateLevel() {
    ++level_;
    experience_ = 0;
    bar_->setScaleX(0);
    celebration_ = bar_->parent()->addAt(upLevel::create(), {bar_->x() + bar_->width() / 2, bar_->y()}, 1);
    PlayerMgr::GetInstance()->setSoundEffect(PlayerMgr::SE_SHENGJI);
}
