#pragma once

/// These are plain enumerations because tables and messages carry them as integers: `pet.attrType == Attribute::Fire`.

/// Fire beats wood, wood beats water, water beats fire; light and dark beat each other.
struct Attribute {
    enum Id : int { None = 0, Fire = 1, Water = 2, Wood = 3, Light = 4, Dark = 5 };
    static constexpr int kCount = 5;
};

/// The kind of chapter that a stage lies in.
struct DungeonType {
    enum Id : int { Adventure = 1, TimedEvent = 2, TicketEvent = 3 };
};

inline constexpr int kTeamCount = 5;
inline constexpr int kTeamSize = 4;
/// The tutorial step that stands for "all of it is over".
inline constexpr int kTutorialOver = 99999;
