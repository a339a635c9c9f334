#pragma once

#include "base/Json.h"
#include "engine/core/Dictionary.h"
#include "rules/Kinds.h"
#include "widgets/heroItemData.h"

#include <array>
#include <map>
#include <optional>

using PetRef = eng::Ref<heroItemData>;
using PetList = std::vector<PetRef>;
/// A team's pets by slot, 1 to 4 and kGuestSlot, in that order. An empty slot has no key, and `get` gives null for it.
using Team = eng::Dictionary<int, PetRef>;
/// The slot of the hired reinforcement.
inline constexpr int kGuestSlot = 5;

/// The position, 1 to 20, of a slot (1 to 4) of a team (1 to 5).
constexpr int teamPosition(int team, int slot) {
    return (team - 1) * kTeamSize + slot;
}

/// The player's pets, teams and materials, as the server last told them. A part of the hub that draws nothing.
/// When a pet changes it gets a new record; one that was handed out before keeps the old numbers.
class PetStore {
public:
    /// @name Records
    /// None of these is null.
    ///@{
    static PetRef createPetData(const JsonView& pet) { return heroItemData::fromJson(pet); }
    /// A level-1 pet of a template, to show what the player does not own.
    static PetRef getPetTempInfo(int templateId);
    /// The record of that pet, as the server would send it.
    static Json::Value petTempJson(int templateId);
    /// An empty record when the player has no such pet.
    [[nodiscard]] PetRef getPetInfo(int chaid) const;
    ///@}

    /// @name The bag
    ///@{
    /// In the order of their arrival.
    [[nodiscard]] const PetList& pets() const { return pets_; }
    [[nodiscard]] int petCount() const { return static_cast<int>(pets_.size()); }
    [[nodiscard]] bool isBagFull() const;
    /// In the order chosen in the sort popup.
    [[nodiscard]] PetList getallItem() const;
    static void itemsort(PetList& pets);
    static std::string getSortName();
    /// The pet that the tutorial puts into the team; null when there is none.
    [[nodiscard]] heroItemData* getGuidePet() const;
    [[nodiscard]] int getNewPetCount() const;
    /// Whether the pet is fully grown, has a next form, and the player has the materials for it.
    [[nodiscard]] bool canEvolve(const heroItemData& pet) const;
    [[nodiscard]] int getCanEvolutionPetCount() const;
    /// How many summons the player's friendship points pay for.
    static int getCommonPetDrawCount();
    static int getConvertPetCount() { return 0; }

    /// Replaces the pet with the same chaid, or adds it.
    void changePackItem(const PetRef& pet);
    void delPackItem(int chaid);
    void battleresult_addPet(const JsonView& pet) { changePackItem(createPetData(pet)); }
    ///@}

    /// @name Teams
    /// Edits are made on a copy, which every reader sees until the server has sent the teams again.
    ///@{
    /// The current team with the reinforcement. Sets each pet's teamSlot.
    Team getTeamInfo();
    /// The current team without the reinforcement; empty while nothing is edited.
    Team getTempTeamInfo();
    /// A null pet empties the position.
    void setTempTeamInfo(int position, const heroItemData* pet);
    /// Null for an empty position.
    [[nodiscard]] PetRef getTeamItemInfoByPos(int position) const;
    /// The first position that holds the pet, or 0.
    [[nodiscard]] int isInTeam(int chaid) const;
    [[nodiscard]] int isInCurTeam(int chaid) const;
    static void send_2306();
    /// Saves the edits and the choice of the current team, if there is anything to save.
    void send_2307();

    void setEmployFriendInfo(const JsonView& pet, bool isFriend);
    void clearEmployFriend() { hiredFriend_ = nullptr; }
    ///@}

    /// @name Materials
    ///@{
    [[nodiscard]] int getStuffCount(int materialId) const;
    /// Counts by material id, those that fell to 0 included.
    [[nodiscard]] const std::map<int, int>& materialCounts() const { return materialCounts_; }
    /// The material chosen on the materials screen, for its synthesis popup.
    int selectedStuffId = 0;
    ///@}

    /// The chaid of the pet that the last evolution made.
    void setJinHuaAfterPetId(int chaid) { evolvedPetId_ = chaid; }
    [[nodiscard]] int getJinHuaAfterPetId() const { return evolvedPetId_; }

protected:
    void rec_406(const JsonView& reply);
    void rec_410(const JsonView& reply);
    void rec_2306(const JsonView& reply);
    void rec_8888(const JsonView& push);

private:
    /// Chaids by position. Teams name their pets, so that they always yield the newest record.
    using Positions = std::map<int, int>;

    [[nodiscard]] const Positions& positions() const { return teamEdits_ ? *teamEdits_ : savedTeams_; }
    [[nodiscard]] int findPosition(int chaid, int first, int last) const;
    [[nodiscard]] Team currentTeam() const;

    PetList pets_;
    Positions savedTeams_;
    std::optional<Positions> teamEdits_;
    std::map<int, int> materialCounts_;
    PetRef hiredFriend_;
    int receivedTeamIndex_ = 0;
    int evolvedPetId_ = 0;
    bool teamReplySeen_ = false;
};
