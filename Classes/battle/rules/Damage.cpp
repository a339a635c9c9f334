/*
 * Turns attack, attribute and defence into the whole numbers that hits and healing use. The damage
 * formulas scale the attack by percentages, subtract any defence last and pass through
 * atLeastOne(). The two percentRounded functions have no such minimum, so healing and boosts can
 * come to 0.
 */
#include "battle/rules/Damage.h"

#include "player/TeamState.h"

#include <algorithm>
#include <cmath>

namespace battle {
namespace {

/// Dividing keeps whole results whole, where multiplying by 0.01 would leave a crumb for ceil() to round up.
double percentOf(double amount, double percent) {
    return amount * percent / 100;
}

int atLeastOne(double damage) {
    constexpr double kMost = 1e9;
    // The clamp comes before the cast, since converting a double that int cannot hold is
    // undefined. A defence larger than the hit gives 1.
    return static_cast<int>(std::clamp(damage, 1.0, kMost));
}

} // namespace

int attributeFactor(const DamageFactors& factors, int attacker, int defender) {
    switch (TeamState::getAttRatio(attacker, defender)) {
    case TeamState::Advantage: return factors.restraint;
    case TeamState::Disadvantage: return factors.restrained;
    case TeamState::Neutral: break;
    }
    return 100;
}

float brokenDefence(int defence, int percentLost) {
    return static_cast<float>(defence) * (1 - static_cast<float>(percentLost) / 100);
}

// With attack 200, multiplier 1.5 and an attribute factor of 150, the force is 45000 and the base
// 450. A criticalPart of 200 makes the base 900, so a defence of 50 leaves 850.
int ballDamage(const DamageFactors& factors, const BallHit& hit, Defender monster) {
    const float factor =
        hit.multiplier * static_cast<float>(attributeFactor(factors, hit.attribute, monster.attribute));
    const float force = static_cast<float>(hit.attack) * factor;
    const double base = hit.critical ? force * static_cast<float>(factors.criticalPart) * 0.01 * 0.01 : force * 0.01;
    return atLeastOne(std::ceil(base - monster.defence));
}

int traitContactDamage(const DamageFactors& factors, int attack, int attribute, int boost, Defender monster) {
    // The boost is divided by 100 twice: a factor of 150 with a boost of 12000 becomes 180, and an
    // attack of 200 then yields 360 before defence.
    const double factor = percentOf(attributeFactor(factors, attribute, monster.attribute), boost) / 100;
    return atLeastOne(std::trunc(percentOf(attack, factor) - monster.defence));
}

int traitDamage(const DamageFactors& factors, int attack, int attribute, int ratio, Defender monster) {
    // The ratio and the attribute change places between the two signatures. Both are int, so the
    // compiler would not notice a mix-up.
    return activeSkillDamage(factors, attack, ratio, attribute, monster);
}

int activeSkillDamage(const DamageFactors& factors, int amount, int percent, int attribute, Defender monster) {
    // Multiplying as double keeps the three factors from overflowing int.
    const double force = static_cast<double>(amount) * percent * attributeFactor(factors, attribute, monster.attribute);
    return atLeastOne(std::ceil(force / (100 * 100) - monster.defence));
}

int propDamage(int strength, int percent) {
    return atLeastOne(percentRoundedUp(strength, percent));
}

int thornsDamage(int damageTaken, int percent) {
    return atLeastOne(percentRoundedDown(damageTaken, percent));
}

int obstacleDamage(int petAttribute, int obstacleAttribute, int obstacleHp) {
    return TeamState::getAttRatio(petAttribute, obstacleAttribute) == TeamState::Advantage ? obstacleHp : 1;
}

// An attack of 333 at ratio 50 is 166.5, so a cast starts from 167 and a bullet from 166. A guard
// of 50 makes that 84 or 83, and a petDefence of 20 leaves 64 or 63 under a full shield value of
// 100. Rounding after each guard makes their order matter.
int monsterDamage(const MonsterHit& hit) {
    double base = percentOf(hit.attack, hit.ratio);
    base = hit.delivery == MonsterHit::Cast ? std::ceil(base) : std::trunc(base);
    for (const int guard : hit.guards)
        base = std::ceil(percentOf(base, guard));
    return atLeastOne(std::ceil(percentOf(base, hit.shield) - hit.petDefence));
}

int percentRoundedDown(int amount, int percent) {
    return static_cast<int>(std::floor(percentOf(amount, percent)));
}

int percentRoundedUp(int amount, int percent) {
    return static_cast<int>(std::ceil(percentOf(amount, percent)));
}

} // namespace battle
