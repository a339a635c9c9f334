/*
 * Gives buffs to the team or to the monsters and lets their turns run down. At the start of a
 * side's turn poison hurts first and the remaining turns are counted down afterwards, so a poison
 * in its last turn still works. Each change ends with a refresh of the icons that show it.
 */
#include "battle/team/Buffs.h"

#include "battle/Config.h"
#include "battle/Effects.h"
#include "battle/hud/Gauges.h"
#include "battle/hud/Hud.h"
#include "battle/monsters/Monsters.h"
#include "battle/rules/Types.h"
#include "battle/team/Ball.h"

#include "CData.h"

namespace battle {

void addSkillBuff(Fire& fire, int buffId, int target) {
    // An id that the table does not know gives no buff.
    const tb_skillBuff_config* buff = gameData().getConfigOfskillBuff(buffId);
    if (!buff)
        return;
    if (target == SkillTarget::Team && player().setPlayerBuffMap(buffId, buff->time))
        fire.hud().updatePlayerBuffIcon();
    if (target != SkillTarget::Monsters)
        return;
    for (const sMonsterItem& monster : fire.monsters().all()) {
        monster.info->setMosterBuffMap(buffId, buff->time);
        // The new attribute counts at once; updateMonsterBuff takes it back at the end.
        if (buff->type == BuffType::AttributeChange)
            monster.info->setAttribute(buff->effect1);
        monster.status->changeMonsterBuffIcon();
    }
}

void updatePlayerBuff(Fire& fire) {
    if (const tb_skillBuff_config* poison = teamBuff(BuffType::Poison)) {
        createBuffPartice(fire, fire.ball().position());
        fire.gauges().hurt(poison->effect3);
    }
    // Walks a copy, since setPlayerBuffMap works on the player's own map during the loop.
    for (const auto& [type, buff] : std::map(player().getPlayerBuffMap())) {
        const bool ended = player().setPlayerBuffMap(buff.buffId, buff.time - 1);
        // The ball's collision filter is set apart from the buff, so it has to be put back here
        // for obstacles to stop the ball again.
        if (ended && type == BuffType::PassThrough)
            fire.ball().judgeThroughBuff(false);
    }
    fire.hud().updatePlayerBuffIcon();
}

void updateMonsterBuff(Fire& fire) {
    bool poisoned = false;
    for (const sMonsterItem& monster : fire.monsters().all()) {
        MonsterInfo& info = *monster.info;
        if (const auto* poison = gameData().getConfigOfskillBuff(info.getBuffId(BuffType::Poison))) {
            poisoned = true;
            createBuffPartice(fire, monster.node->position(), info.isBoss());
            info.takeDamage(monster.node->position(), fire, poison->effect3);
            monster.status->showMonsterHpbar();
        }
        // Has to come before updateBuff: the last turn is recognised by a remaining time of 1,
        // which the countdown then changes.
        if (info.getBuffCdTime(BuffType::AttributeChange) == 1)
            info.setAttribute(info.getItsProperties());
        info.updateBuff();
        monster.status->changeMonsterBuffIcon();
    }
    // One sound for the whole turn, however many monsters are poisoned.
    if (poisoned)
        playSound(GameAudio::SE_ZHONGDU);
}

} // namespace battle
