#pragma once

// The type numbers of the battle's tables; docs/battle-data.md describes them. They are plain enumerations because
// the rows carry them as integers.

namespace battle {

/// A monster's "viptype".
inline constexpr int kBossType = 2;

struct MapType {
    enum Id : int { Sticky = 2, Burning = 3 };
};

struct ObstacleType {
    enum Id : int { Breakable = 2, SlidesAcross = 3, SlidesUp = 4, Spins = 5 };
};

/// A prop's "buffType": where it appears.
struct PropKind {
    enum Id : int { Pickup = 1, Trap = 2, Wall = 3, Mine = 4 };
};

/// A prop's "attType": what it does to the ball.
struct PropEffect {
    enum Id : int {
        AttackUp = 1,
        SpeedUp = 2,
        Sp = 3,
        Mine = 4,
        Vortex = 5,
        Stop = 6,
        Heal = 12,
        Spikes = 27,
        Skill = 28
    };
};

struct BuffType {
    enum Id : int {
        Poison = 10,
        TraitBoost = 11,
        Shield = 13,
        AttributeChange = 14,
        DefenceBreak = 15,
        PassThrough = 18,
        AlwaysCritical = 23,
        Thorns = 24,
    };
};

struct SkillTarget {
    enum Id : int { Team = 1, Monsters = 2 };
};

/// The active skills that do more than give their buffs, or that have a sound of their own.
struct ActiveSkillType {
    enum Id : int {
        Speed = 2,
        Sp = 3,
        FixedDamage = 7,
        AttackDamage = 8,
        Gravity = 9,
        Poison = 10,
        TraitBoost = 11,
        Heal = 12,
        Shield = 13,
        DefenceBreak = 15,
        Delay = 17,
        PassThrough = 18,
        AlwaysCritical = 23,
        Clones = 26,
    };
};

/// The special skills, which a hit or a prop sets off.
struct TraitType {
    enum Id : int {
        Row = 1,
        Column = 2,
        Blast = 3,
        Bullets = 4,
        Thunder = 5,
        Cross = 8,
        Fan = 9,
        Storm = 11,
        Direct = 14
    };
};

struct CaptainSkillType {
    enum Id : int { Boost = 1, Guard = 2, Heal = 3, Terrain = 5, PropImmunity = 6 };
};

/// What a captain skill's "targetObject" flags.
struct CaptainTarget {
    enum Id : int { AllPets = 0, PetAttributes = 1, PetRaces = 2, MonsterAttributes = 3 };
};

struct MonsterSkillType {
    enum Id : int { Cross = 2, Blast = 3, Fan = 4, Thunder = 5, Bullets = 6, Storm = 7, Disorder = 8, Homing = 9 };
};

} // namespace battle
