#pragma once

#include "battle/UnitLayers.h"
#include "battle/field/Physics.h"
#include "battle/monsters/MonsterStatus.h"

/// A monster that is waiting to appear.
struct sMonsterData {
    int id = 0;
    eng::Vec2 position;
};

/// A monster on the field. One without hit points stays there until the dead are removed.
struct sMonsterItem {
    eng::Ref<Monster_Layer> node;
    b2Body* body = nullptr;
    std::unique_ptr<MonsterInfo> info;
    eng::Ref<battle::MonsterStatus> status;
};

namespace battle {

/// A wave's monsters, from their entrance to their disappearance.
class Monsters : public Collaborator {
public:
    enum Removal { BossLives, BossIsDead };

    using Collaborator::Collaborator;

    /// @name The entrance
    ///@{
    void setMonsterData(const tb_mconfig_ItemData& layout);
    void createBoss(int bossId);
    void createAllBut(int bossId);
    void createMonster(const configMonsterItem& row, eng::Vec2 position);
    ///@}

    /// In the order of their making.
    [[nodiscard]] const std::vector<sMonsterItem>& all() const { return live_; }
    [[nodiscard]] bool empty() const { return live_.empty(); }
    /// Null for a node that is null, or no longer in play.
    [[nodiscard]] const sMonsterItem* find(const eng::Node* node) const;
    [[nodiscard]] std::vector<eng::Rect> boxes() const;
    [[nodiscard]] eng::Vec2 bossPosition() const { return bossPosition_; }

    /// The monster flinches, shows the number and loses as much.
    void hurt(const sMonsterItem& monster, int damage);
    /// True once after a contact has killed a boss.
    bool takeBossKill();
    void showAllMonsterHpProgress();
    void hideAllMonsterHpProgress();

    /// @name The exit
    ///@{
    /// Lets the dead disappear, as far as the boss, which has an exit of its own.
    Removal removeDead(int bossId);
    /// That exit, which takes all the others along.
    void removeAllWithBoss(int bossId);
    void clear();
    ///@}

private:
    void showBossEntrance(Monster_Layer& node, float scale);
    void showEntrance(Monster_Layer& node);
    void finishEntrance(eng::Node& node);
    void takeOutOfPlay(sMonsterItem& monster);
    void delayPlayAni();
    void monsterDisappear(sMonsterItem& monster);

    std::vector<sMonsterData> pending_;
    std::vector<sMonsterItem> live_;
    /// Out of play, but still to be seen.
    std::vector<sMonsterItem> fallenBosses_;
    eng::Vec2 bossPosition_;
    int unitCount_ = 0;
    bool dropShown_ = false;
};

} // namespace battle
