#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <map>
#include <vector>

namespace eng {
class DigitLabel;
class Node;
class Sprite;
} // namespace eng

/// What the battle layer and its contact listener tell each other about the shot in flight. Nodes belong to the scene,
/// and read as null here once they have gone.
class ShotState {
public:
    /// The hits of this shot, and the most of any shot in the battle.
    void setComboNumber(int hits) { combo_ = hits; }
    [[nodiscard]] int getComboNumber() const { return combo_; }
    void setMaxComboNum(int hits) { bestCombo_ = hits; }
    [[nodiscard]] int getMaxComboNum() const { return bestCombo_; }
    /// Whether the hit counter is shown.
    void openHits(bool shown) { hitsShown_ = shown; }
    [[nodiscard]] bool isOpenHits() const { return hitsShown_; }
    void setHitsLab(eng::DigitLabel* label);
    [[nodiscard]] eng::DigitLabel* getHitsLab() const { return hitsLabel_; }
    /// The root of the battle's display.
    void setBattleUiNode(eng::Node* node);
    [[nodiscard]] eng::Node* getBattleUiNode() const { return display_; }

    /// The ball is moving after a shot.
    void setStreak(bool moving) { ballMoving_ = moving; }
    [[nodiscard]] bool isStreak() const { return ballMoving_; }
    /// A vortex holds the ball.
    void setPlayerPause(bool held) { ballHeld_ = held; }
    [[nodiscard]] bool isPlayerPause() const { return ballHeld_; }
    /// It is the player's turn.
    void setPlayerAttackFlag(bool playersTurn) { playersTurn_ = playersTurn; }
    [[nodiscard]] bool isPlayerAttack() const { return playersTurn_; }

    /// The attacking pet's trait, and how many more hits of this shot may set it off.
    void setSpecilSkillId(int id) { trait_ = id; }
    [[nodiscard]] int getSpecilSkillId() const { return trait_; }
    void setCollideSpeSkillNum(int count) { traitTriggers_ = count; }
    [[nodiscard]] int getCollideSpeSkillNum() const { return traitTriggers_; }
    /// A hit has just set the trait off, and on which monster.
    void setCollideFlag(bool fired) { traitFired_ = fired; }
    [[nodiscard]] bool isCollideMonster() const { return traitFired_; }
    void setCollideMonster(eng::Node* monster);
    [[nodiscard]] eng::Node* getCollideMonster() const { return hitMonster_; }
    /// Where the trait, or a prop's skill, is released.
    void setSpecialSkillPos(eng::Vec2 position) { releasePosition_ = position; }
    [[nodiscard]] eng::Vec2 getSpecialSkillPos() const { return releasePosition_; }
    /// The skill of the prop that the ball has just picked up; 0 for none.
    void setPropSkillId(int id) { propSkill_ = id; }
    [[nodiscard]] int getPropSkillId() const { return propSkill_; }

    /// The weak point's sector, 1 to 8 or 0 for none, and the angle of its marker in degrees.
    void setCiticalId(int sector) { weakSector_ = sector; }
    [[nodiscard]] int getCiticalId() const { return weakSector_; }
    void setCiticalAngle(float degrees) { weakAngle_ = degrees; }
    [[nodiscard]] float getCiticalAngle() const { return weakAngle_; }

    /// Adds a dropped orb to those that fly to the power gauge when the shot ends.
    void setRelicSpVec(eng::Sprite* orb);
    [[nodiscard]] std::vector<eng::Sprite*> getRelicSpVec() const;
    void clearRelicSpVec() { orbs_.clear(); }

    /// True the first time that a mine is set off, and false from then until it is removed.
    bool isMinesweeper(eng::Node* mine);
    void removeMinesweeper(const eng::Node* mine);

    void setMosterCollideMap(const eng::Node* monster, bool touching) { monsterContacts_[monster] = touching; }
    void eraseMosterCollideMap(const eng::Node* monster) { monsterContacts_.erase(monster); }
    void clearMosterCollideMap() { monsterContacts_.clear(); }

protected:
    void clearShot();

private:
    eng::Weak<eng::DigitLabel> hitsLabel_;
    eng::Weak<eng::Node> display_;
    eng::Weak<eng::Node> hitMonster_;
    std::vector<eng::Weak<eng::Sprite>> orbs_;
    std::vector<eng::Weak<eng::Node>> firedMines_;
    std::map<const eng::Node*, bool> monsterContacts_;
    eng::Vec2 releasePosition_;
    int combo_ = 0;
    int bestCombo_ = 0;
    int trait_ = 0;
    int traitTriggers_ = 0;
    int propSkill_ = 0;
    int weakSector_ = 0;
    float weakAngle_ = 0;
    bool hitsShown_ = false;
    bool ballMoving_ = true;
    bool ballHeld_ = false;
    bool playersTurn_ = true;
    bool traitFired_ = false;
};
