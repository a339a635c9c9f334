#pragma once

#include "battle/Petinfo.h"

#include <map>
#include <vector>

/// A buff on the team or on a monster.
struct sBuffData {
    int buffId = 0; ///< its row of tb_skill_buff
    int type = 0;
    int time = 0; ///< turns left
};

/// The player's side of a battle: the pets, their shared hit points and power gauge, their buffs and leader skills.
class TeamState {
public:
    /// The kinds of prop that a leader skill can make harmless.
    enum Hazard : int { Mine = 0, Vortex = 1, Stop = 2, Spikes = 3 };
    /// How an attacker's attribute fares against a defender's.
    enum Matchup : int { Neutral = 0, Advantage = 1, Disadvantage = 2 };

    void setPlayerVec(std::vector<Petinfo> pets) { pets_ = std::move(pets); }
    [[nodiscard]] std::vector<Petinfo>& getPlayerVec() { return pets_; }
    void clearPlayerVec() { pets_.clear(); }
    /// The index of the pet whose turn it is.
    void setCurAttPetIndex(int index) { attacker_ = index; }
    [[nodiscard]] int getCurAttPetIndex() const { return attacker_; }

    /// Never below 0, nor below 1 while the team is invincible.
    void setHp(int hp);
    [[nodiscard]] int getHp() const { return hp_; }
    void setHpCeiling(int ceiling) { hpCeiling_ = ceiling; }
    [[nodiscard]] int getHpCeiling() const { return hpCeiling_; }
    /// The power gauge. More than the ceiling fills it, or is ignored while there is no ceiling.
    void setSp(int sp);
    [[nodiscard]] int getSp() const { return sp_; }
    void setSpCeiling(int ceiling) { spCeiling_ = ceiling; }
    [[nodiscard]] int getSpCeiling() const { return spCeiling_; }

    /// A buff of a new type is added for its row's time. One of a type that is there gets `turns`, and is removed for
    /// 0. True when it was added or removed.
    bool setPlayerBuffMap(int buffId, int turns);
    /// By type. Copy it before changing buffs in a loop.
    [[nodiscard]] const std::map<int, sBuffData>& getPlayerBuffMap() const { return buffs_; }
    void erasePlayerBuffMap() { buffs_.clear(); }
    [[nodiscard]] bool isInvincible() const;
    /// The hit points that dealing this much damage gives back; 0 without the vampire buff.
    [[nodiscard]] int replyHpByVampireBuff(int amount) const;

    /// The leader skills of the first pet and of the reinforcement; 0 for none.
    void setCaptainSkillId(int id) { captainSkill_ = id; }
    [[nodiscard]] int getCaptainSkillId() const { return captainSkill_; }
    void setFriendCaptainSkillId(int id) { friendCaptainSkill_ = id; }
    [[nodiscard]] int getFriendCaptainSkillId() const { return friendCaptainSkill_; }
    /// One flag for each Hazard.
    void setCaptainIgnoreVec(std::vector<int> flags) { ignored_ = std::move(flags); }
    [[nodiscard]] bool isCaptainIgnor(int hazard) const;

    static Matchup getAttRatio(int attacker, int defender);
    /// Appends five entries: each attribute that a leader skill's "targetObject" digits flag, and 0 for the others.
    static void getTargetObject(int code, std::vector<int>& attributes);

protected:
    void clearTeam();

private:
    std::vector<Petinfo> pets_;
    std::map<int, sBuffData> buffs_;
    std::vector<int> ignored_;
    int attacker_ = 0;
    int hp_ = 0;
    int hpCeiling_ = 0;
    int sp_ = 0;
    int spCeiling_ = 0;
    int captainSkill_ = 0;
    int friendCaptainSkill_ = 0;
};
