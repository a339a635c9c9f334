#pragma once

#include "battle/rules/Damage.h"
#include "config/Records.h"
#include "engine/core/Geometry.h"
#include "player/TeamState.h"

namespace eng {
class Node;
}

/// What the battle knows of one monster. It is the user data of the monster's node for as long as that is in play.
class MonsterInfo {
public:
    /// `number` counts the wave's units in the order of their making.
    MonsterInfo(const configMonsterItem& row, int number);

    [[nodiscard]] int id() const { return row_.id; }
    [[nodiscard]] int getNpcTag() const { return number_; }
    [[nodiscard]] int getNpcType() const { return row_.viptype; }
    [[nodiscard]] bool isBoss() const;
    [[nodiscard]] double getAttack() const { return row_.PhysicalAttack; }
    /// Less what a buff takes off.
    [[nodiscard]] float getDefence() const;
    [[nodiscard]] battle::Defender asDefender() const { return {attribute_, getDefence()}; }
    void setAttribute(int attribute) { attribute_ = attribute; }
    [[nodiscard]] int getAttribute() const { return attribute_; }
    /// The attribute that it came with.
    [[nodiscard]] int getItsProperties() const { return row_.attrType; }
    /// The code of its weak point; 0 for none.
    [[nodiscard]] int getCriticalPart() const { return row_.weakness_pos; }

    /// @name Hit points
    ///@{
    /// While a lesson needs the monster alive, 0 is taken as 50.
    void setHp(int hp);
    [[nodiscard]] int getHp() const { return hp_; }
    [[nodiscard]] int getHpCeiling() const { return row_.hp; }
    /// Shows the number and takes it off, down to 0.
    void takeDamage(eng::Vec2 position, eng::Node& layer, int amount);
    void dropHpAni(eng::Vec2 position, eng::Node& layer, int amount) const;
    /// Asks for the slow motion if this is a boss without hit points, but only once.
    void noteKillingBlow();
    void setSlowMotion(bool wanted) { slowMotion_ = wanted; }
    [[nodiscard]] bool getIsSlowMotion() const { return slowMotion_; }
    ///@}

    /// @name Skills
    /// Two take turns, each after its own wait.
    ///@{
    /// The turns until the next skill.
    void setCdNum(int turns) { countdown_ = turns; }
    [[nodiscard]] int getCdNum() const { return countdown_; }
    /// The skill that the countdown belongs to; 0 for a monster without any.
    [[nodiscard]] int getSkillId() const { return row_.skill_id[skillSlot_]; }
    /// One monster turn passes. Gives the skill that fires in it, or 0.
    int countDown();
    ///@}

    /// @name Buffs
    ///@{
    /// A buff of a new type is added for its row's time; one of a type that is there only gets `turns`.
    void setMosterBuffMap(int buffId, int turns);
    /// By type.
    [[nodiscard]] const std::map<int, sBuffData>& getMosterBuffMap() const { return buffs_; }
    /// One monster turn passes.
    void updateBuff();
    /// 0 without a buff of that type.
    [[nodiscard]] int getBuffCdTime(int type) const { return buffOf(type).time; }
    [[nodiscard]] int getBuffId(int type) const { return buffOf(type).buffId; }
    ///@}

private:
    [[nodiscard]] sBuffData buffOf(int type) const;

    const configMonsterItem& row_;
    std::map<int, sBuffData> buffs_;
    int number_;
    int hp_;
    int attribute_;
    int skillSlot_;
    int countdown_;
    bool slowState_ = true;
    bool slowMotion_ = false;
};

namespace battle {

/// Null for anything but a monster that is in play.
MonsterInfo* monsterInfo(const eng::Node* node);

} // namespace battle
