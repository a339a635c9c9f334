#pragma once

#include "battle/Collaborator.h"

#include <map>
#include <optional>

struct sMonsterItem;

namespace battle {

/// Shows the player where the monsters are about to strike.
class AttackWarnings : public Collaborator {
public:
    using Collaborator::Collaborator;

    /// Warns of every skill that is due in the next monster turn.
    void attackWarning();
    void hideAttackWarning();
    /// Those of the monster with that unit number.
    void remove(int unit);
    void clear();
    /// Where the ball stood when that monster warned of its thunder; nothing the second time.
    std::optional<eng::Vec2> takeThunderPoint(int unit);

private:
    void warnOf(const tb_monsterSkill_config& skill, const sMonsterItem& monster);
    void thunderclapWarnPos(int unit);
    eng::Node* showAttackWarnAni(int unit, const std::string& picture, eng::Vec2 position);

    /// Both by the monster's unit number.
    std::multimap<int, eng::Ref<eng::Node>> warnings_;
    std::map<int, eng::Vec2> thunderPoints_;
};

} // namespace battle
