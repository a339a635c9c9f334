// The tutorial's progress, and whatever its lessons need, however often they are broken off and begun again.

#include "rules/GrowthRules.h"
#include "rules/Milestones.h"
#include "server/game/Feature.h"

#include <algorithm>

namespace server {
namespace {

/// More than any guided stage costs.
constexpr int kLessonStamina = 5;
constexpr std::array kStarters{1, 5, 9};

bool hasLessonSnack(const Player& me) {
    return std::ranges::any_of(me.pets, [&me](const auto& entry) {
        const Pet& pet = entry.second;
        return pet.templateId == kLessonSnack && !pet.locked && !me.isInTeam(pet.id);
    });
}

/// Makes up the snack, the coins and the materials for enhancing and evolving the starter.
void supplyGrowthLessons(Player& me) {
    const auto starter = std::ranges::find_if(
        me.pets, [](const auto& entry) { return std::ranges::count(kStarters, entry.second.templateId) > 0; });
    if (starter == me.pets.end())
        return;

    const auto& kind = me.templateOf(starter->second);
    const bool feeding = starter->second.level < kind.maxlv;
    if (feeding && !hasLessonSnack(me))
        me.addPet(kLessonSnack);
    me.coins = std::max(me.coins, kind.reitemmoney + (feeding ? enhancementCost(starter->second.level, 1) : 0));
    for (std::size_t i = 0; i < kind.reitemid.size(); ++i) {
        if (const int id = kind.reitemid[i]; id != 0)
            me.materials[id] = std::max(me.materials[id], kind.reitemcount[i]);
    }
}

Json::Value reportGuideStep(Player& me, const JsonView& request) {
    const int step = request["guideId"].asInt();
    if (step <= 0 || step > kTutorialOver)
        return {};
    me.guideStep = std::max(me.guideStep, step);
    me.emit(event::GuideStepReached{step});
    if (me.inTutorial()) {
        me.stamina = std::max(me.stamina, kLessonStamina);
        if (step >= milestone::kEnhancement)
            supplyGrowthLessons(me);
    }
    return {};
}

const Feature kFeature([](Registry& on) { on.command(cmd::kGuideStep, reportGuideStep); });

} // namespace
} // namespace server
