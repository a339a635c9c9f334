#include "zhujiemian/StatusRules.h"

#include "CData.h"

#include <cmath>

PlayerRecord readPlayerRecord(const JsonView& data) {
    return {
        .useinvitation = data["useinvitation"].asBool(),
        .firstRecharge = data["firstRecharge"].asBool(),
        .isBuyVIP = data["isBuyVIP"].asBool(),
        .codePack = data["codePack"].asBool(),
        .rebateRecharge = data["rebateRecharge"].asInt(),
        .characterId = data["characterId"].asInt(),
        .level = data["level"].asInt(),
        .exp = data["exp"].asInt(),
        .gold = data["gold"].asInt(),
        .coin = data["coin"].asInt(),
        .point = data["point"].asInt(),
        .profession = data["profession"].asInt(),
        .tili = data["tili"].asInt(),
        .maxtili = data["maxtili"].asInt(),
        .friendCount = data["friendCount"].asInt(),
        .packageSize = data["packageSize"].asInt(),
        .guild = data["guild"].asInt(),
        .inviteRewardCount = data["inviteRewardCount"].asInt(),
        .vipleval = data["vipleval"].asInt(),
        .vipMonthDay = data["vipMonthDay"].asInt(),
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
    const double moment = std::max<double>(std::trunc(player.time), now);
    return std::max(0.0, kSecondsPerPoint - (moment - player.energytime));
}

int eventLevel() {
    return gameData().configValue("openHuodongMinLevel");
}

bool eventsUnlocked() {
    return gameData().playerRecord.level >= eventLevel();
}
