#pragma once

#include "config/Records.h"

/// What an event does to a chapter: the "fbType" of the list of open event chapters.
struct ChapterBonusKind {
    enum Id : int { Ticket = 0, Experience = 2, Coins = 3, Drops = 4, StaminaCost = 5 };
};

/// The factor that an event's rate, given in percent, stands for.
float rateFromPercent(int percent);

/// The stamina that a stage costs at a rate, rounded up in single precision.
int staminaCost(const tb_zhanyi_ItemData& stage, float rate = 1);

/// The number of a stage's waves.
int waveCount(const tb_zhanyi_ItemData& stage);
