#pragma once

#include <string>

/// The player's own record. The fields are named after the members of the player-information reply.
struct PlayerRecord {
    bool useinvitation = false; ///< has entered somebody's invitation code
    bool firstRecharge = false; ///< has ever bought crystals
    bool isBuyVIP = false;
    bool codePack = false;  ///< may redeem codes
    int rebateRecharge = 0; ///< the bonus of a running recharge offer, in percent
    int characterId = 0;
    int level = 0;
    int exp = 0;
    int gold = 0; ///< crystals
    int coin = 0;
    int point = 0; ///< friendship points
    int profession = 0;
    int tili = 0; ///< stamina
    int maxtili = 0;
    int friendCount = 0; ///< how many friends the player may have
    int packageSize = 0; ///< how many pets the bag holds
    int guild = 0;
    int inviteRewardCount = 0;
    int vipleval = 0;
    int vipMonthDay = 0;   ///< days left on the monthly card
    int superBuy = 0;      ///< not 0 once the special offer is taken
    double rebateTime = 0; ///< when the recharge offer ends
    double time = 0;       ///< the server's time at the reply
    double drawtime = 0;   ///< of the last free summon
    double energytime = 0;
    std::string rolename;
    std::string invitation_code;
};
