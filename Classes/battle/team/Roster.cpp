/*
 * Gathers the pets that fight, works out their numbers under their captains and hands the result
 * to PlayerMgr, where the rest of the battle reads it. Pets, stats and the records in PlayerMgr
 * share one index, which is also the order of turns. The steps depend on each other: pets, then
 * captains, then stats, then records. The lists are appended to and not cleared, so a roster is
 * filled once.
 */
#include "battle/team/Roster.h"

#include "battle/Lessons.h"

#include "CData.h"
#include "engine/core/Random.h"
#include "guide/GuideMgr.h"
#include "zhujiemian/zhujiemian.h"

namespace battle {
namespace {

/// The templates of the first battle's team.
constexpr int kFireStarter = 1;
constexpr int kWoodStarter = 9;
constexpr int kSecondDemoPet = 48;
constexpr int kThirdDemoPet = 50;

eng::Ref<heroItemData> createHeroData(const tb_pet_template_ItemData& kind) {
    // The made-up pets get an id of their own from the template's, such as 1009 for template 9.
    return heroItemData::fromJson(jsonObject({
        {"chaid", kind.id + 1000},
        {"tempid", kind.id},
        {"skilllv", 1},
        {"ordskilllv", 1},
        {"level", 1},
        {"hp", kind.init_hp},
        {"attack", kind.init_atk},
        {"reply", kind.init_reply},
        {"lock_status", false},
        {"exp", 0},
        {"reply_lv", 1},
        {"atk_lv", 1},
        {"hp_lv", 1},
    }));
}

} // namespace

// The pointer leads into PlayerMgr's vector, so do not keep it across setPetInfo, which replaces
// that vector.
Petinfo* attackingPet() {
    auto& pets = player().getPlayerVec();
    const int index = player().getCurAttPetIndex();
    return index >= 0 && index < std::ssize(pets) ? &pets[index] : nullptr;
}

void Roster::setTeamData() {
    createTeamPet();
    if (pets_.empty())
        return;
    player().setCaptainSkillId(appointCaptain(0));
    // The last pet is a second captain only if it is a friend's.
    if (pets_.back()->isFriend)
        player().setFriendCaptainSkillId(appointCaptain(size() - 1));
    player().setCaptainIgnoreVec(ignoredHazards(captains_));

    int totalHp = 0;
    for (const auto& pet : pets_) {
        // Each pet's profit depends on all captains, so both have to be appointed before this
        // loop.
        stats_.push_back(getPetProfit(captains_, {pet->hp, pet->attack, pet->reply, pet->attribute, pet->race}));
        totalHp += stats_.back().hp;
    }
    // HP other than 0 is kept, and only the ceiling is set. Pets with 300, 200 and 500 make a
    // ceiling of 1000: a player with 640 stays at 640, one with 0 starts at 1000.
    if (player().getHp() == 0)
        player().setHp(totalHp);
    player().setHpCeiling(totalHp);
    setPetInfo();
}

void Roster::createTeamPet() {
    if (!Lessons::usesDemoTeam()) {
        // Empty slots are skipped, so the indices close up: pets in the first and third slots get
        // 0 and 1.
        for (const auto& [slot, pet] : hub().getTeamInfo())
            if (pet->chaid != 0)
                pets_.push_back(pet);
        return;
    }
    int companion = GuideMgr::GetInstance()->getCompanionPetid();
    if (companion == 0)
        companion = eng::random().below(3) == 1 ? kFireStarter : kWoodStarter;
    // A companion 9 makes the team 9, 48, 50, 9. A template that the table lacks is left out.
    for (const int id : demonstrationTeam(companion))
        if (const auto* kind = gameData().getConfigOftb_pet_template(id))
            pets_.push_back(createHeroData(*kind));
}

std::array<int, 4> Roster::demonstrationTeam(int companion) {
    return {companion, kSecondDemoPet, kThirdDemoPet, companion};
}

int Roster::appointCaptain(int index) {
    const int id = pets_[index]->captainSkill.id;
    // The id is returned even when the table has no such skill; the pet then adds no entry to the
    // captains.
    if (const auto* skill = gameData().getConfigOftb_captain_skills(id))
        captains_.push_back({*skill, index});
    return id;
}

void Roster::setPetInfo() const {
    std::vector<Petinfo> infos(pets_.size());
    for (int index = 0; index < size(); ++index) {
        Petinfo& info = infos[index];
        info.setPetFlag(index);
        info.setAttack(stats_[index].attack);
        info.setPetReply(stats_[index].recovery);
        info.setAttribute(stats_[index].attribute);
        // Without a template the record keeps its default trait and defence.
        if (const auto* kind = gameData().getConfigOftb_pet_template(pets_[index]->tempid)) {
            info.setSpecilSkillId(kind->specialskill);
            info.setDefence(kind->init_def);
        }
    }
    player().setPlayerVec(std::move(infos));
}

const heroItemData* Roster::pet(int index) const {
    return index >= 0 && index < size() ? pets_[index].get() : nullptr;
}

void Roster::announceAttacker() const {
    player().setCurAttPetIndex(current_);
    const int traitId = attackingPet() ? attackingPet()->getSpecilSkillId() : 0;
    const tb_specialSkill_config* trait = gameData().getConfigOfTb_specialSkill(traitId);
    player().setSpecilSkillId(traitId);
    // This is the number of releases that showPetSpeSkill uses up during the pet's turn. A pet
    // without a known trait gets 0.
    player().setCollideSpeSkillNum(trait ? trait->count : 0);
    // A collision of the pet before must not release this one's trait.
    player().setCollideFlag(false);
}

} // namespace battle
