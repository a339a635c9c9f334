// The achievements, and the milestones that their points reach.

#include "rules/Achievements.h"

#include "server/features/Leaderboards.h"
#include "server/features/News.h"
#include "server/features/Stages.h"
#include "server/game/Feature.h"

namespace server {
namespace {

using Kind = AchievementKind;

// Each row holds a "point" threshold and the reward "gives"; claimMilestone pays the rows in table
// order.
constexpr const char* kMilestoneTable = "achievmentReward";
/// Lesser achievements are not worth telling everyone.
constexpr int kPointsForBroadcast = 30;

// The points are a running total that only unlock raises, in the same step that adds the id to the
// unlocked set. Changing one without the other would leave a total that no longer matches the
// achievements held.
struct Achievements {
    static constexpr const char* kSection = "achievements";
    std::map<int, int> counts; ///< by AchievementKind, for what the character itself does not tell
    std::set<int> unlocked;    ///< ids
    int points = 0;
    // Doubles as the index of the next row to pay: with 2 claimed, the next claim reads row 2, the
    // third milestone.
    int milestonesClaimed = 0;
    STORED_FIELDS(counts, unlocked, points, milestonesClaimed)
};

// Returns a reference into the saved map, so callers change the stored count directly. A kind that
// was not counted before starts at 0, because the map's operator[] creates the entry.
int& counter(Player& me, Kind::Id kind) {
    return me.section<Achievements>().counts[kind];
}

// Combines the stored counters with figures derived from the character at the moment of the call.
// A kind that can be derived is filled in here and needs no event handler to keep it current.
AchievementProgress progressOf(Player& me) {
    AchievementProgress progress{me.section<Achievements>().counts, me.collection};
    // The collection takes in new templates only when the transaction ends.
    for (const auto& [id, pet] : me.pets)
        progress.collected.insert(pet.templateId);
    for (const auto& [id, stage] : me.stages)
        progress.counts[Kind::Stars] += starCount(stage.stars);
    progress.counts[Kind::PlayerLevel] = me.level;
    progress.counts[Kind::StagesCleared] = stagesCleared(me);
    progress.counts[Kind::BestCombo] = bestCombo(me);
    // Has to follow the loop over the pets, or templates gained in the current transaction would
    // be missing. The set holds a template once, however many pets share it.
    progress.counts[Kind::PetsCollected] = static_cast<int>(progress.collected.size());
    return progress;
}

/// Credits the points of what has newly been achieved, and returns those achievements.
std::vector<const AchievementInfo*> unlock(Player& me) {
    const AchievementProgress progress = progressOf(me);
    auto& state = me.section<Achievements>();
    std::vector<const AchievementInfo*> fresh;
    for (const AchievementInfo& achievement : me.tables.getAchievementInfoVec()) {
        // The id check makes the credit a one-time matter: progress that still meets the condition
        // on a later call earns nothing more.
        if (state.unlocked.contains(achievement.id) || !isAchieved(achievement, progress))
            continue;
        state.unlocked.insert(achievement.id);
        state.points += achievement.points;
        fresh.push_back(&achievement);
    }
    return fresh;
}

// Runs both at the start of describe and after a handled request. The second run in the same
// request repeats nothing, since unlock returns only what was not yet in the set.
void unlockAndTell(Player& me) {
    for (const AchievementInfo* achievement : unlock(me)) {
        // The second id is the one by which the host's game services know it.
        const std::string id = std::to_string(achievement->id);
        // Achievement 7 is reported as the pair "7" and "achievement_7".
        me.push(cmd::kReportAchievement, jsonObject({{"id", jsonArray({id, "achievement_" + id})}}));
        if (achievement->points >= kPointsForBroadcast)
            broadcast(me, Broadcast::Achievement, achievement->title);
    }
}

Json::Value describe(Player& me, const JsonView&) {
    // Comes before the reply is built, so that the points shown already include whatever was
    // achieved by now.
    unlockAndTell(me);
    const AchievementProgress progress = progressOf(me);
    Json::Value data = jsonArray(progress.counts, [](const auto& count) {
        return jsonObject({{"type", count.first}, {"question", count.second}});
    });
    // Unlike the entries before it, this one carries a list of template ids under "question"
    // instead of a count.
    data.append(jsonObject({{"type", Kind::PetSet}, {"question", jsonArray(progress.collected)}}));
    const auto& state = me.section<Achievements>();
    return ok({{"point", state.points}, {"rewardIndex", state.milestonesClaimed}, {"data", data}});
}

Json::Value claimMilestone(Player& me, const JsonView&) {
    auto& state = me.section<Achievements>();
    const auto& milestones = me.tables.tableRows(kMilestoneTable);
    // The range check has to precede the indexing below; once all rows are claimed, the index
    // equals the number of rows.
    require(state.milestonesClaimed < std::ssize(milestones), kAlreadyClaimed);
    const JsonView milestone = milestones[state.milestonesClaimed];
    // Points are compared and not spent. With thresholds of 50 and 100, a player with 100 points
    // can claim both, one per request.
    require(state.points >= milestone["point"].asInt());
    me.grant(Reward::fromJson(milestone["gives"]));
    return ok({{"rewardIndex", ++state.milestonesClaimed}});
}

void countWin(Player& me, const event::BattleWon& won) {
    ++counter(me, Kind::BattlesWon);
    counter(me, Kind::WeakPointHits) += won.weakPointHits;
}

// Keeps the highest friend count seen: after 5 and then 4 friends it stays at 5.
void countFriends(Player& me, const event::FriendAdded& added) {
    int& most = counter(me, Kind::Friends);
    most = std::max(most, added.friendCount);
}

/// What a character was made with is not news.
void creditStartingKit(Player& me, const event::LoggedIn&) {
    // An empty set marks a character that has been credited with nothing yet. The result of unlock
    // is dropped, so neither a push nor a broadcast goes out for these achievements.
    if (me.section<Achievements>().unlocked.empty())
        unlock(me);
}

const Feature kFeature([](Registry& on) {
    on.command(cmd::kAchievements, describe);
    on.command(cmd::kClaimAchievementReward, claimMilestone);

    on.event<event::BattleWon>(countWin);
    on.event<event::FriendAdded>(countFriends);
    on.event<event::PetsDrawn>(
        [](Player& me, auto drawn) { counter(me, Kind::Summons) += static_cast<int>(drawn.petIds.size()); });
    on.event<event::PetEnhanced>([](Player& me, auto) { ++counter(me, Kind::Enhancements); });
    on.event<event::PetEvolved>([](Player& me, auto) { ++counter(me, Kind::Evolutions); });
    // Assigned, not added: the count becomes one win for each cleared stage, whatever it was
    // before.
    on.event<event::VeteranCreated>([](Player& me, auto) { counter(me, Kind::BattlesWon) = stagesCleared(me); });
    on.event<event::LoggedIn>(creditStartingKit);
    // Thanks to this, handlers elsewhere need not know about achievements; whatever a request
    // changed is examined once it has been handled.
    on.event<event::RequestHandled>([](Player& me, auto) { unlockAndTell(me); });
});

} // namespace
} // namespace server
