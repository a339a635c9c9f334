/*
 * Turns a player-information reply into a PlayerRecord and answers questions about stamina and
 * event access from such a record.
 */
#include "zhujiemian/StatusRules.h"

#include "CData.h"
#include "net/ReplyLimits.h"

#include <cmath>

PlayerRecord readPlayerRecord(const JsonView& data) {
    // Designated initialisers must follow the order in which PlayerRecord declares its fields, so
    // a new field has to go in at the matching place.
    return {
        .useinvitation = data["useinvitation"].asBool(),
        .firstRecharge = data["firstRecharge"].asBool(),
        .isBuyVIP = data["isBuyVIP"].asBool(),
        .codePack = data["codePack"].asBool(),
        .rebateRecharge = data["rebateRecharge"].asInt(),
        .characterId = data["characterId"].asInt(),
        .level = readCount(data["level"]),
        .exp = readAmount(data["exp"]),
        .gold = readAmount(data["gold"]),
        .coin = readAmount(data["coin"]),
        .point = readAmount(data["point"]),
        .profession = data["profession"].asInt(),
        .tili = readAmount(data["tili"]),
        .maxtili = readAmount(data["maxtili"]),
        .friendCount = readCount(data["friendCount"]),
        .packageSize = readCount(data["packageSize"]),
        .guild = data["guild"].asInt(),
        .inviteRewardCount = readCount(data["inviteRewardCount"]),
        .vipleval = readCount(data["vipleval"]),
        .vipMonthDay = readCount(data["vipMonthDay"]),
        .superBuy = data["superBuy"].asInt(),
        .rebateTime = data["rebateTime"].asDouble(),
        .time = data["time"].asDouble(),
        .drawtime = data["drawtime"].asDouble(),
        .energytime = data["energytime"].asDouble(),
        .rolename = data["rolename"].asString(),
        .invitation_code = data["invitation_code"].asString(),
    };
}

double secondsToNextStamina(const PlayerRecord& player, int now) {
    constexpr double kSecondsPerPoint = 600;
    if (player.tili >= player.maxtili)
        return 0;
    // Takes the later of the reply's time and the local one, so a slow local clock cannot lengthen
    // the wait. With energytime 1000, time 1200.7 and now 1150, the moment is 1200 and 400 seconds
    // are left; at now 1700 the result would be -100 and becomes 0.
    const double moment = std::max<double>(std::trunc(player.time), now);
    return std::max(0.0, kSecondsPerPoint - (moment - player.energytime));
}

int eventLevel() {
    return gameData().configValue("openHuodongMinLevel");
}

bool eventsUnlocked() {
    // The threshold itself counts: if it is 10, a player of level 10 is let in.
    return gameData().playerRecord.level >= eventLevel();
}
