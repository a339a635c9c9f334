/*
 * Keeps the player's progress: the furthest adventure chapter and stage, and two maps by chapter
 * and stage, one of star records and one of event records. An adventure stage is passed by
 * comparison with the furthest ones, an event stage by having a record at all. Ticket chapters
 * live in both maps, so the setters that take battle results or the server's event list write
 * both. A stage without a record reads as no stars and no reward to claim.
 */
#include "maoxian/StageProgress.h"

#include "CData.h"
#include "rules/Kinds.h"

#include <algorithm>

namespace {

StarFlags flagsOf(std::vector<int> values) {
    // Pads a short list with zeros and cuts a long one, so the three reads below stay in range.
    // The parameter is a copy, and the caller's list keeps its length.
    values.resize(3);
    return {values[0], values[1], values[2]};
}

/// Only a "rewardRec" of 1 marks an event stage's reward as taken, and only a flag of 1 as a star won.
bool isClaimableEventStage(const std::vector<int>& flags, int rewardRec) {
    constexpr int kTaken = 1;
    constexpr int kStarsNeeded = 3;
    return rewardRec != kTaken && std::ranges::count(flags, 1) >= kStarsNeeded;
}

bool isTicketChapter(int chapter) {
    const auto* row = gameData().getConfigOftb_zhangjie(chapter);
    return row && row->type == DungeonType::TicketEvent;
}

/// False for a chapter without stages.
template <class Test>
bool allStages(int chapter, Test test) {
    const auto* stages = gameData().getConfigOftb_zhanyi(chapter);
    return stages && std::ranges::all_of(*stages, [&](const tb_zhanyi_ItemData* stage) { return test(stage->id); });
}

} // namespace

// The two maxima grow separately: from chapter 2 and stage 15, a call with 1 and 12 changes
// nothing, and one with 3 and 16 raises both.
void StageProgress::advanceTo(int chapter, int stage) {
    passedChapter_ = std::max(passedChapter_, chapter);
    passedStage_ = std::max(passedStage_, stage);
}

bool StageProgress::getIsPassByZhanYi(int chapter, int stage) const {
    // Relies on stage ids that rise from chapter to chapter, since the second test ignores the
    // chapter. With chapter 2 and stage 15 passed, stage 12 of chapter 1 passes by its chapter,
    // stage 15 of chapter 2 by its id, and stage 16 not at all.
    return chapter < passedChapter_ || stage <= passedStage_;
}

bool StageProgress::getIsPassByZhangJie(int chapter) const {
    return allStages(chapter, [&](int stage) { return getIsPassByZhanYi(chapter, stage); });
}

int StageProgress::getZhangJieShowCount() const {
    int count = 0;
    for (const tb_zhangjie_ItemData* chapter : gameData().getZhangJieInfoDict()) {
        if (chapter->type != DungeonType::Adventure)
            continue;
        // Counted before the test, so the first chapter not yet passed is included. With two of
        // five passed the result is 3, and with all five passed it is 5.
        ++count;
        if (!getIsPassByZhangJie(chapter->id))
            break;
    }
    return count;
}

int StageProgress::getZhanYiShowCount(int chapter) const {
    const auto* stages = gameData().getConfigOftb_zhanyi(chapter);
    if (!stages)
        return 0;
    // Counts as the chapters are counted: the passed stages and the first open one. The result
    // never exceeds the number of stages in the table, on which a caller that cuts its list to
    // this length depends.
    int count = 0;
    for (const tb_zhanyi_ItemData* stage : *stages) {
        ++count;
        if (!getIsPassByZhanYi(chapter, stage->id))
            break;
    }
    return count;
}

StageProgress::StarRecord StageProgress::recordOf(const JsonView& stage) {
    return {flagsOf(stage["star_conditions"].asInts()), stage["rewardRec"].asBool()};
}

StageProgress::StarRecord StageProgress::find(const StarRecords& records, int chapter, int stage) {
    const auto entry = records.find({chapter, stage});
    return entry != records.end() ? entry->second : StarRecord();
}

bool StageProgress::isClaimable(const StarRecord& record) {
    // Any flag but 0 counts as met here, while the event test wants exactly 1. The flags of a
    // missing record are all 0, so it is never claimable.
    return !record.claimed && std::ranges::count(record.flags, 0) == 0;
}

void StageProgress::setPassStars(const JsonView& stages) {
    stars_.clear();
    // If the server lists a stage twice, the later record replaces the earlier one.
    for (const JsonView& stage : stages)
        stars_[{stage["zhangjie"].asInt(), stage["zhanyi"].asInt()}] = recordOf(stage);
}

StarFlags StageProgress::getFBPassStar(int chapter, int stage) const {
    return find(stars_, chapter, stage).flags;
}

void StageProgress::setFBPassStar(int chapter, int stage, const std::vector<int>& values) {
    const int rewardRec = values.size() > 3 ? values[3] : 0;
    stars_[{chapter, stage}] = {flagsOf(values), rewardRec != 0};
    // A ticket chapter's lists read the event progress, which would otherwise know nothing of a battle won or a reward
    // claimed until the event maps are asked for again.
    if (isTicketChapter(chapter)) {
        std::vector<int> flags = values;
        // Leaves just the three flags to be counted as stars, without the reward value that
        // follows them.
        flags.resize(3);
        // Writing the record also makes the stage count as passed in the event maps. Values of {1,
        // 1, 1, 0} leave its reward claimable, {1, 1, 1, 1} do not.
        eventStages_[{chapter, stage}] = {flagsOf(flags), isClaimableEventStage(flags, rewardRec)};
    }
}

bool StageProgress::getCanRecFBPassStarReward(int chapter, int stage) const {
    return isClaimable(find(stars_, chapter, stage));
}

void StageProgress::setAliveFBPassJsonData(const JsonView& chapters) {
    eventStages_.clear();
    for (const JsonView& chapter : chapters) {
        const int id = chapter["fb_id"].asInt();
        for (const JsonView& stage : chapter["passId"]) {
            // An empty entry has no stage id to file a record under, and a record would mark a
            // stage as passed.
            if (stage.size() == 0)
                continue;
            // try_emplace leaves an existing record alone, so isFirst is false for a repeated
            // stage and its claimable value stays, while the flags below are overwritten each
            // time.
            const auto [entry, isFirst] = eventStages_.try_emplace({id, stage["id"].asInt()});
            if (isFirst)
                entry->second.claimable =
                    isClaimableEventStage(stage["star_conditions"].asInts(), stage["rewardRec"].asInt());
            entry->second.flags = flagsOf(stage["star_conditions"].asInts());
            // A ticket stage's summary reads its stars beside the adventure's, which the player may not have visited
            // yet. A reward claimed since this was written stays claimed.
            if (isTicketChapter(id)) {
                // Creates an unclaimed record if there is none. The old claimed value is read
                // before the assignment replaces the record.
                StarRecord& kept = stars_[{id, stage["id"].asInt()}];
                kept = {flagsOf(stage["star_conditions"].asInts()), kept.claimed || stage["rewardRec"].asBool()};
            }
        }
    }
}

bool StageProgress::getAliveIsPassByZhanYi(int chapter, int stage) const {
    return eventStages_.contains({chapter, stage});
}

bool StageProgress::getAliveIsPassByZhangJie(int chapter) const {
    return allStages(chapter, [&](int stage) { return getAliveIsPassByZhanYi(chapter, stage); });
}

StarFlags StageProgress::getAliveStar(int chapter, int stage) const {
    const auto entry = eventStages_.find({chapter, stage});
    return entry != eventStages_.end() ? entry->second.flags : StarFlags();
}

void StageProgress::setAliveStar(int chapter, int stage, const std::vector<int>& values) {
    // A stage without a record is left alone, because adding one would make it count as passed.
    if (const auto entry = eventStages_.find({chapter, stage}); entry != eventStages_.end())
        entry->second = {flagsOf(values), false};
}

bool StageProgress::getCanRecAliveStarReward(int chapter, int stage) const {
    const auto entry = eventStages_.find({chapter, stage});
    return entry != eventStages_.end() && entry->second.claimable;
}
