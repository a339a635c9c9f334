#pragma once

#include "battle/Petinfo.h"
#include "battle/rules/Captains.h"
#include "widgets/heroItemData.h"

#include <array>

namespace battle {

/// The pet whose turn it is, as PlayerMgr holds it; null outside a battle.
Petinfo* attackingPet();

/// The pets that fight, in the order of their turns, with what their captains make of them.
class Roster {
public:
    /// Takes the hub's current team, or makes one up for the first battle, and hands its numbers to PlayerMgr.
    void setTeamData();
    /// The templates of the team that the first battle lends, round the pet that the player chose.
    static std::array<int, 4> demonstrationTeam(int companion);

    [[nodiscard]] int size() const { return static_cast<int>(pets_.size()); }
    /// Null for an index outside the team.
    [[nodiscard]] const heroItemData* pet(int index) const;
    [[nodiscard]] const PetStats& stats(int index) const { return stats_[index]; }
    [[nodiscard]] const Captains& captains() const { return captains_; }
    /// What the captains heal each turn.
    [[nodiscard]] int replyByCaptainSkill() const { return captainHealing(captains_, stats_); }

    /// The index of the pet whose turn it is.
    [[nodiscard]] int current() const { return current_; }
    void advance() { current_ = current_ + 1 < size() ? current_ + 1 : 0; }
    /// Tells PlayerMgr of the current pet, and reloads its trait.
    void announceAttacker() const;

private:
    void createTeamPet();
    /// The id of the pet's captain skill.
    int appointCaptain(int index);
    void setPetInfo() const;

    std::vector<eng::Ref<heroItemData>> pets_;
    std::vector<PetStats> stats_;
    Captains captains_;
    int current_ = 0;
};

} // namespace battle
