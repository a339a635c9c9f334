#pragma once

#include "battle/Collaborator.h"

namespace battle {

/// The skills that the player fires: their waits, their cut-in and their effects.
class ActiveSkills : public Collaborator {
public:
    using Collaborator::Collaborator;

    /// Null for a pet without a skill, and for an index outside the team.
    [[nodiscard]] const skill_ItemData* skillOf(int pet) const;
    [[nodiscard]] bool isReady(int pet) const { return skillOf(pet) && turnsLeft_[pet] == 0; }
    /// A turn passes. The first call starts every wait instead.
    void countDown();
    void makeReady(int pet) { setPetSkillRound(pet, 0); }

    /// Shows the pet's cut-in, and then releases its skill.
    void use(int pet);
    /// Does what the skill does, on the pet's behalf.
    void releaseActiveSkills(const skill_ItemData& skill, int pet);
    /// While a skill is being shown, the player cannot shoot.
    [[nodiscard]] bool isBusy() const { return showingCutIn_ || showingEffect_; }
    [[nodiscard]] int timesUsed() const { return timesUsed_; }

private:
    void setPetSkillRound(int pet, int turns);
    void removeActiveSkillNode(int pet);
    void useSkill_callback();

    void demageByPlayerSkill(const skill_ItemData& skill, const Petinfo& pet);
    void fixedDamageSkill(const skill_ItemData& skill, int amount, int percent);
    void fixedDamageSkillExAni(int attribute);
    void gravitySkill(const skill_ItemData& skill);
    void delayMonsterSkillCd(int turns);

    /// Keeps the player waiting until the callback is called.
    [[nodiscard]] eng::Callback beginWait();
    void endWait() { showingEffect_ = false; }

    /// By pet; -1 for one without a skill.
    std::vector<int> turnsLeft_;
    int timesUsed_ = 0;
    bool showingCutIn_ = false;
    bool showingEffect_ = false;
};

} // namespace battle
