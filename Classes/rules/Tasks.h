#pragma once

#include "config/PackReader.h"

#include <map>
#include <string>

/// What a task counts: the "type" column of both task tables.
struct TaskKind {
    enum Id : int {
        AdventureWins = 1,
        EventWins = 2,
        Enhancements = 3,
        Evolutions = 4,
        Summons = 5, ///< pets drawn
        PetsSold = 6,
        Reinforcements = 7, ///< taken into battle
        StaminaPurchases = 8,
        // These are measured rather than counted, and occur only among the target tasks.
        PlayerLevel = 9,
        Friends = 10,
        PetsCollected = 11, ///< templates in the collection book
    };
};

/// A row of tb_daily or tb_target.
struct TaskRow {
    int id = 0;
    int type = 0; ///< a TaskKind
    int data = 0; ///< the count that finishes it
    std::string des;
    int gold = 0;         ///< coins
    int dia = 0;          ///< crystals
    int friendPoints = 0; ///< the column "friend"
    int power = 0;        ///< stamina
    int pet = 0, petnum = 0;
    int material = 0, materialnum = 0;
    int ticket = 0, ticketnum = 0;
};
using DailyActivityData = TaskRow;
using AimActivityData = TaskRow;

inline constexpr const char* kDailyTaskTable = "tb_daily";
inline constexpr const char* kTargetTaskTable = "tb_target";

/// The rows of a task table by id; of two with the same id the first counts.
std::map<int, TaskRow> loadTasks(const PackReader& read, const char* table);
