// The achievements and their milestones.

#include "server/game/Feature.h"

namespace server {
namespace {

struct Achievements {
    static constexpr const char* kSection = "achievements";
    std::map<int, int> counts; ///< by the achievements' type
    int points = 0;
    int milestonesClaimed = 0;
    STORED_FIELDS(counts, points, milestonesClaimed)
};

Json::Value progress(Player& me, const JsonView&) {
    const auto& state = me.section<Achievements>();
    const auto entry = [](const auto& count) {
        return jsonObject({{"type", count.first}, {"question", count.second}});
    };
    return ok(
        {{"point", state.points}, {"rewardIndex", state.milestonesClaimed}, {"data", jsonArray(state.counts, entry)}});
}

const Feature kFeature([](Registry& on) { on.command(cmd::kAchievements, progress); });

} // namespace
} // namespace server
