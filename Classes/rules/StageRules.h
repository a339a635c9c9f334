#pragma once

#include "config/Records.h"

/// What an event does to a chapter: the "fbType" of the list of open event chapters.
struct ChapterBonusKind {
    enum Id : int { Ticket = 0, Experience = 2, Coins = 3, Drops = 4, StaminaCost = 5 };
};

/// The "starCond" of a stage; docs/battle-data.md tells what the two parameters mean.
struct StarCondition {
    enum Id : int {
        Win = 1,
        NoRevive = 2,
        Turns = 3,
        HpLeft = 4,
        BestCombo = 5,
        WeakPointHits = 6,
        SkillsUsed = 7,
        PetsOfAttribute = 8,
        PetsOfStars = 9,
        PetsOfRace = 10,
        TotalHits = 11,
    };
};

/// The "starWardType" of a stage. "starWardNum" is the amount of a currency, and the id of anything else.
struct StarRewardType {
    enum Id : int { Crystals = 1, Coins = 2, Pet = 3, Material = 4, Ticket = 5 };
};

/// In crystals.
inline constexpr int kRevivePrice = 6;

/// How many of a stage's three conditions are flagged as met.
int starCount(const std::array<int, 3>& flags);

/// The factor that an event's rate, given in percent, stands for.
float rateFromPercent(int percent);

/// The stamina that a stage costs at a rate, rounded up in single precision.
int staminaCost(const tb_zhanyi_ItemData& stage, float rate = 1);

/// The number of a stage's waves.
int waveCount(const tb_zhanyi_ItemData& stage);
