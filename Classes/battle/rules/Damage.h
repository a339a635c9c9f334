#pragma once

#include <vector>

// Every amount that the battle deals or heals. Percentages count 100 as a factor of 1. Formulas that look alike round
// differently, and the tables are balanced on that.

namespace battle {

/// The percentages of tb_config that scale a hit.
struct DamageFactors {
    int criticalPart = 100;
    int restraint = 100;  ///< the attacker's attribute beats the defender's
    int restrained = 100; ///< the other way round
};

struct Defender {
    int attribute = 0;
    float defence = 0;
};

/// `restraint`, `restrained` or 100.
int attributeFactor(const DamageFactors& factors, int attacker, int defender);
float brokenDefence(int defence, int percentLost);

/// @name What pets deal to monsters; at least 1
///@{
struct BallHit {
    int attack = 0;
    int attribute = 0;
    float multiplier = 1;
    bool critical = false;
};
int ballDamage(const DamageFactors& factors, const BallHit& hit, Defender monster);
/// A trait's bullet, or a clone. The boost is in hundredths of a percent.
inline constexpr int kNoTraitBoost = 10000;
int traitContactDamage(const DamageFactors& factors, int attack, int attribute, int boost, Defender monster);
/// A trait that strikes without a body, for `ratio` percent of the attack.
int traitDamage(const DamageFactors& factors, int attack, int attribute, int ratio, Defender monster);
/// An active skill that deals `percent` of `amount`.
int activeSkillDamage(const DamageFactors& factors, int amount, int percent, int attribute, Defender monster);
int propDamage(int strength, int percent);
int thornsDamage(int damageTaken, int percent);
///@}

/// All of its hit points from the attribute that beats its own, and 1 from any other.
int obstacleDamage(int petAttribute, int obstacleAttribute, int obstacleHp);

struct MonsterHit {
    enum Delivery { Cast, Bullet };

    double attack = 0;
    int ratio = 100;
    /// A cast rounds its base up, a bullet down.
    Delivery delivery = Cast;
    /// The percentages of the captain skills that guard against this monster, in their order.
    std::vector<int> guards;
    int shield = 100;
    int petDefence = 0;
};
/// What the team takes; at least 1.
int monsterDamage(const MonsterHit& hit);

int percentRoundedDown(int amount, int percent);
int percentRoundedUp(int amount, int percent);

} // namespace battle
