/*
 * Puts blinking pictures where the monsters' next skills will land, and keeps them by unit number
 * until they are hidden. Thunder also leaves a target point behind, which outlasts
 * hideAttackWarning() and is handed over once, when the skill strikes; clear() drops both.
 */
#include "battle/monsters/AttackWarnings.h"

#include "battle/Effects.h"
#include "battle/monsters/Monsters.h"
#include "battle/rules/Reach.h"
#include "battle/rules/Types.h"
#include "battle/team/Ball.h"

#include "CData.h"

namespace battle {
namespace {

// Twelve fades of 0.1 seconds make a cycle of 1.2 seconds. It ends at 0, the opacity that
// showAttackWarnAni() starts from, so the loop has no jump.
eng::Action blinking() {
    std::vector<eng::Action> fades;
    for (const int opacity : {2, 17, 58, 122, 158, 165, 155, 127, 84, 40, 10, 0})
        fades.push_back(act::fadeTo(0.1F, opacity));
    return act::forever(act::sequence(std::move(fades)));
}

} // namespace

void AttackWarnings::attackWarning() {
    for (const sMonsterItem& monster : fire_.monsters().all())
        if (monster.info->getCdNum() == 1)
            if (const auto* skill = gameData().getConfigOfmonsterSkill(monster.info->getSkillId()))
                warnOf(*skill, monster);
}

void AttackWarnings::warnOf(const tb_monsterSkill_config& skill, const sMonsterItem& monster) {
    const int unit = monster.info->getNpcTag();
    const eng::Vec2 position = monster.node->position();
    // Comes before the test of the icon, because the strike needs the stored point even when the
    // skill names no picture.
    if (skill.skillType == MonsterSkillType::Thunder)
        return thunderclapWarnPos(unit);
    if (skill.warnIcon == "0")
        return;
    const std::string picture = fmt::sprintf("ccbResources/warning/%s.png", skill.warnIcon);
    switch (skill.skillType) {
    case MonsterSkillType::Bullets:
    case MonsterSkillType::Storm: break;
    case MonsterSkillType::Cross:
        // A cross gets a picture for each beam: one in the monster's column, halfway up the arena,
        // and one in its row, halfway across.
        showAttackWarnAni(unit, picture, {position.x, kArenaMiddle.y});
        showAttackWarnAni(unit, "ccbResources/warning/2_1.png", {kArenaMiddle.x, position.y});
        break;
    // Hangs the picture by the middle of its upper edge, so that the fan opens downward from the
    // monster.
    case MonsterSkillType::Fan: showAttackWarnAni(unit, picture, position)->setAnchor({0.5F, 1}); break;
    case MonsterSkillType::Blast:
        // The scale is 1 for an ordinary monster. The cast uses the same ratio, so warning and
        // blast grow alike for a boss.
        showAttackWarnAni(unit, picture, position)
            ->setScale(monsterBlastRadius(monster.info->isBoss()) / monsterBlastRadius(false));
        break;
    default: showAttackWarnAni(unit, picture, {});
    }
}

void AttackWarnings::thunderclapWarnPos(int unit) {
    thunderPoints_[unit] = fire_.ball().position();
    showAttackWarnAni(unit, "ccbResources/warning/3.png", fire_.ball().position())->setScale(0.55F);
}

eng::Node* AttackWarnings::showAttackWarnAni(int unit, const std::string& picture, eng::Vec2 position) {
    auto* warning = fire_.addAt(eng::Sprite::create(picture), position, z::kWarnings);
    warning->setOpacity(0);
    warning->run(blinking());
    warnings_.emplace(unit, warning);
    return warning;
}

void AttackWarnings::hideAttackWarning() {
    for (const auto& [unit, warning] : std::exchange(warnings_, {}))
        warning->removeFromParent();
}

void AttackWarnings::remove(int unit) {
    // extract() takes out one entry at a time, and a cross has two under the same number.
    while (const auto warning = warnings_.extract(unit))
        warning.mapped()->removeFromParent();
}

void AttackWarnings::clear() {
    hideAttackWarning();
    thunderPoints_.clear();
}

std::optional<eng::Vec2> AttackWarnings::takeThunderPoint(int unit) {
    const auto point = thunderPoints_.extract(unit);
    return point ? std::optional(point.mapped()) : std::nullopt;
}

} // namespace battle
