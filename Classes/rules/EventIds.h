#pragma once

/// The limited-time events, as the server's list of the open ones numbers them.
struct EventId {
    enum Id : int {
        RechargeRewards = 6,
        SpendingRanking = 7,
        FortuneCat = 8,
        EggSmashing = 10,
        SummonEvent = 11,
        SummonOffer = 13,
        OtherSummonOffer = 14,
        DailyRecharge = 15,
        DailySpending = 16,
    };
};

/// The "drawType" of the summon event.
struct EventDraw {
    enum Id : int { Paid = 0, Free = 1 };
};

/// The first element of a daily target's reward, which is [kind, value, count].
struct TargetRewardKind {
    enum Id : int { Coins = 1, Crystals, FriendPoints, Stamina, Pet, Material, Ticket };
};
