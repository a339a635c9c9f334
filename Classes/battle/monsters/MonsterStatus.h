#pragma once

#include "battle/monsters/MonsterInfo.h"
#include "engine/scene/Sprite.h"
#include "engine/text/DigitLabel.h"

namespace battle {

/// What stands under a monster: its HP bar, its countdown and its buffs, one after the other. All start hidden.
class MonsterStatus : public eng::Node {
public:
    /// Remove the node before the record goes.
    explicit MonsterStatus(const MonsterInfo& info);

    /// Fades in.
    void showMonsterHpbar();
    /// Brings the bar up to date, shown or not.
    void setMonsterHpProgress();
    void showMonsterSkillCd();
    /// Starts again with the first buff, if there is one.
    void changeMonsterBuffIcon();
    void hideAll();

private:
    void showMonsterBuff(std::size_t index);

    const MonsterInfo& info_;
    eng::Sprite* frame_;
    eng::Sprite* fill_;
    eng::Sprite* buffIcon_;
    eng::DigitLabel* countdown_;
};

} // namespace battle
