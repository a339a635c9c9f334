#pragma once

#include "battle/Collaborator.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <optional>

namespace battle {

/// The row of pets under the arena: whose turn it is, and how long each has to wait for its skill. The last pet always
/// stands in the last place, which is the reinforcement's.
class PetBar : public Collaborator {
public:
    using Collaborator::Collaborator;

    void bind(eng::Binder& layout);
    void create();

    void turnPetToAttack(int pet);
    /// By pet: 0 is ready, and -1 has no skill.
    void showPetSkillReady(const std::vector<int>& turnsLeft);
    [[nodiscard]] float slotX(int pet) const;
    /// The pet under a point of the battle layer.
    [[nodiscard]] std::optional<int> petAt(eng::Vec2 point) const;

private:
    static constexpr int kSlotCount = 5;

    /// What shows one pet's skill.
    struct Readiness {
        void showSkillReadyAni() const;
        void showSkillStarReadyAni() const;
        void showPetSkillCdNum(int turns) const;
        void hide() const;

        eng::Ref<eng::Node> glow, star, readyMark, waitMark;
        eng::Ref<eng::Label> number;
        eng::Vec2 starHome;
    };

    [[nodiscard]] int slotOf(int pet) const;
    void setBattleUiData(int pet);
    void showPetSkillCdLab(int pet);

    std::array<eng::Ref<eng::Sprite>, kSlotCount> icons_;
    /// A card's frame; a place that no pet takes shows none.
    std::array<eng::Ref<eng::Node>, kSlotCount> frames_;
    std::array<eng::Ref<eng::Node>, kSlotCount> glows_, stars_;
    std::vector<Readiness> readiness_;
    eng::Ref<eng::Node> marker_;
};

} // namespace battle
