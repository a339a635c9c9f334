/*
 * A plain record of one pet's battle values: the setters store what they are given without
 * checking a range, and the getters return it unchanged.
 */
#pragma once

/// What the battle knows of one pet of the team.
class Petinfo {
public:
    /// Its index in the team.
    void setPetFlag(int index) { index_ = index; }
    [[nodiscard]] int getPetFlag() const { return index_; }
    /// Its healing.
    void setPetReply(int reply) { reply_ = reply; }
    [[nodiscard]] int getPetReply() const { return reply_; }
    void setAttack(int attack) { attack_ = attack; }
    [[nodiscard]] int getAttack() const { return attack_; }
    void setDefence(int defence) { defence_ = defence; }
    [[nodiscard]] int getDefence() const { return defence_; }
    void setAttribute(int attribute) { attribute_ = attribute; }
    [[nodiscard]] int getAttribute() const { return attribute_; }
    void setSpecilSkillId(int id) { specialSkillId_ = id; }
    [[nodiscard]] int getSpecilSkillId() const { return specialSkillId_; }

private:
    // 0 is a valid index as well as the default, so a record that was never filled looks like that
    // of the first pet.
    int index_ = 0;
    int reply_ = 0;
    int attack_ = 0;
    int defence_ = 0;
    int attribute_ = 0;
    int specialSkillId_ = 0;
};
