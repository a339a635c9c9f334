/*
 * Looks up battle values in the game's tables: damage factors by name, and a team buff's row
 * through the buffId that the player's buff map holds for its type.
 */
#include "battle/Config.h"

#include "CData.h"
#include "PlayerMgr.h"

namespace battle {

DamageFactors damageFactors() {
    const auto percent = [](const char* name) {
        const JsonView value = gameData().getConfigOftb_config(name)["value"];
        return value.exists() ? value.asInt() : 100;
    };
    // The braces fill DamageFactors by position, so this order has to follow that of its members.
    return {percent("criticalPart"), percent("restraint"), percent("restrained")};
}

const tb_skillBuff_config* teamBuff(int type) {
    const auto& buffs = PlayerMgr::GetInstance()->getPlayerBuffMap();
    const auto buff = buffs.find(type);
    return buff == buffs.end() ? nullptr : gameData().getConfigOfskillBuff(buff->second.buffId);
}

} // namespace battle
