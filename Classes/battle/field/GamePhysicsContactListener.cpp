/*
 * Sorts each new contact between two nodes and deals out its damage, sparks and sound.
 * BeginContact offers the pair in turn to the lessons, the bullets, the skill bodies and the
 * pickups, and the first to claim it ends the search; what is left goes to the ball and its
 * clones. It does not matter which body Box2D names first, since seenBy turns the pair round to
 * suit the handler. The turn decides who deals damage: the ball and the traits in the player's,
 * monster skills outside it.
 */
#include "battle/field/GamePhysicsContactListener.h"

#include "battle/Config.h"
#include "battle/Effects.h"
#include "battle/Lessons.h"
#include "battle/field/Bullets.h"
#include "battle/field/ObstacleInfo.h"
#include "battle/field/PropEffects.h"
#include "battle/hud/ComboCounter.h"
#include "battle/hud/Gauges.h"
#include "battle/monsters/MonsterAttacks.h"
#include "battle/monsters/MonsterInfo.h"
#include "battle/monsters/WeakPoint.h"
#include "battle/rules/Types.h"
#include "battle/team/Ball.h"
#include "battle/team/Roster.h"

#include "CData.h"
#include "RatingStar/BattleRatingStarMgr.h"
#include "engine/core/Random.h"

#include <box2d/b2_contact.h>
#include <fmt/printf.h>

using namespace battle;

namespace {

eng::Vec2 pointOf(b2Contact& contact) {
    if (contact.GetManifold()->pointCount > 0) {
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        return toPoints(manifold.points[0]);
    }
    // A sensor's contact has no manifold; the sensor's middle serves.
    b2Fixture* sensor = contact.GetFixtureA()->IsSensor() ? contact.GetFixtureA() : contact.GetFixtureB();
    return toPoints(sensor->GetBody()->GetPosition());
}

bool canBeHurt(const eng::Node& node) {
    return node.tag() == tag::kMonster || node.tag() == tag::kBall;
}

/// A pet's own bullet passes through the ball, which it leaves from.
bool isFriendlyFire(const eng::Node& skill, const eng::Node& target) {
    const auto* record = dynamic_cast<const sPetCollideData*>(skill.userObject());
    return target.tag() == tag::kBall && record && record->specialSkill;
}

} // namespace

auto GamePhysicsContactListener::sCollideInfo::seenBy(std::initializer_list<int> tags) const
    -> std::optional<sCollideInfo> {
    return seenWhere(
        [tags](const eng::Node& node) { return std::find(tags.begin(), tags.end(), node.tag()) != tags.end(); });
}

auto GamePhysicsContactListener::sCollideInfo::seenWhere(const std::function<bool(const eng::Node&)>& matches) const
    -> std::optional<sCollideInfo> {
    // The first node is asked first, so a pair in which both match comes back unturned. Otherwise
    // the roles are swapped, and callers can rely on `self` being the node they asked for.
    if (matches(self))
        return *this;
    if (matches(other))
        return sCollideInfo{other, self, point};
    return std::nullopt;
}

// The factors are read once, here, and serve for the listener's whole life.
GamePhysicsContactListener::GamePhysicsContactListener(Fire& fire) : Collaborator(fire), factors_(damageFactors()) {}

void GamePhysicsContactListener::BeginContact(b2Contact* contact) {
    eng::Node* first = nodeOf(*contact->GetFixtureA()->GetBody());
    eng::Node* second = nodeOf(*contact->GetFixtureB()->GetBody());
    if (!first || !second)
        return;
    const sCollideInfo info{*first, *second, pointOf(*contact)};
    // The order matters: a bullet or a pickup that touches the ball must be claimed before
    // collideByPlayer, which would treat it as one more thing the ball bounced off.
    if (showGuide(info) || collideByShot(info) || collideBySpecialSkill(info) || collideByBuffItem(info))
        return;
    if (!info.seenBy({tag::kArrow}))
        collideByPlayer(info);
}

bool GamePhysicsContactListener::showGuide(const sCollideInfo& contact) {
    const auto hit = contact.seenBy({tag::kBall});
    if (!hit || !fire_.lessons().missesLesson(hit->other, hit->point))
        return false;
    // The ball is stopped and the contact claimed, so a hit that the lesson did not ask for deals
    // no damage.
    halt(fire_.ball().body());
    return true;
}

bool GamePhysicsContactListener::collideByShot(const sCollideInfo& contact) {
    // A bullet that has hit is hidden, and is nothing to what it touches after that.
    const auto hit =
        contact.seenWhere([](const eng::Node& node) { return node.tag() == tag::kBullet && node.isVisible(); });
    if (!hit)
        return false;
    if (canBeHurt(hit->other) && !isFriendlyFire(hit->self, hit->other)) {
        // Hiding marks the bullet as spent, and Bullets::follow removes it later.
        hit->self.setVisible(false);
        hitBySkill(*hit);
        collideEffect(hit->point, hit->other.tag());
    }
    // Claimed even without a hit: a bullet that touches a wall, or the ball it came from, flies on
    // without a spark.
    return true;
}

bool GamePhysicsContactListener::collideBySpecialSkill(const sCollideInfo& contact) {
    const auto hit = contact.seenBy({tag::kSkillBody});
    if (!hit || !hit->self.isVisible() || !canBeHurt(hit->other))
        return false;
    // Unlike a bullet it stays, so it may touch its own pet: that hurts nobody, but it does spark.
    hitBySkill(*hit);
    collideEffect(hit->other.position(), tag::kSkillBody);
    return true;
}

bool GamePhysicsContactListener::collideByBuffItem(const sCollideInfo& contact) {
    const auto hit = contact.seenBy({tag::kProp, tag::kMine});
    if (!hit || !canBeHurt(hit->other))
        return false;
    // A pickup is hidden once it has been taken, until the field is rid of it: it must not give twice.
    if (!hit->self.isVisible())
        return true;
    // canBeHurt lets only the ball and monsters through, so the other branch is always a monster.
    if (hit->other.tag() == tag::kBall)
        eatProps(fire_, hit->self);
    else
        damageBySpecialProp(fire_, hit->self, hit->other);
    return true;
}

void GamePhysicsContactListener::collideByPlayer(const sCollideInfo& contact) {
    const auto hit = contact.seenBy({tag::kBall, tag::kClone});
    // Outside the player's turn the ball may still be touched, but it neither deals damage nor
    // sparks here.
    if (!hit || !player().isPlayerAttack())
        return;
    MonsterInfo* monster = monsterInfo(&hit->other);
    // Whatever is neither a monster nor breakable only gives a spark, and that needs no attacking
    // pet.
    if (!monster && hit->other.tag() != tag::kBreakable)
        return collideEffect(hit->point, hit->other.tag());
    const Petinfo* pet = attackingPet();
    if (!pet)
        return;
    if (monster)
        setPetCollideInfo(*hit, *pet, *monster);
    else
        attackObstacle(*hit, *pet);
}

void GamePhysicsContactListener::setPetCollideInfo(const sCollideInfo& hit, const Petinfo& pet, MonsterInfo& monster) {
    fire_.combo().showHits(ComboCounter::ByContact);
    // A monster already at zero can be touched again before it is gone; the hit still counts for
    // the combo, but drops nothing.
    if (monster.getHp() > 0)
        fire_.combo().dropSpAni(hit.point);

    BallHit blow{.attack = pet.getAttack(), .attribute = pet.getAttribute()};
    // The buff goes before the weak point, so while it lasts no weak point hit is counted for the
    // rating. An effect2 of 150 makes the multiplier 1.5; without a matching buff row the default
    // multiplier stays.
    if (player().getPlayerBuffMap().contains(BuffType::AlwaysCritical)) {
        blow.critical = true;
        if (const auto* buff = teamBuff(BuffType::AlwaysCritical))
            blow.multiplier = static_cast<float>(buff->effect2) / 100;
    } else if (monster.getCriticalPart() != 0 && WeakPoint::attackcriticalPart(hit.other.position(), hit.point)) {
        blow.critical = true;
        BattleRatingStarMgr::GetInstance()->setAttackWeaknessNum();
    }
    collideEffect(hit.point, tag::kMonster, blow.critical);

    // A clone strikes with the trait's damage, not the ball's, so for it the critical flag changes
    // only the sparks.
    if (hit.self.tag() == tag::kClone) {
        if (const auto* trait = gameData().getConfigOfTb_specialSkill(player().getSpecilSkillId()))
            damageBySpecialSkill(*trait, hit);
    } else {
        if (player().getCollideSpeSkillNum() > 0) {
            player().setCollideFlag(true);
            player().setSpecialSkillPos(hit.point);
            player().setCollideMonster(&hit.other);
        }
        // below(3) gives 0 to 2, which picks one of the files e_char3 to e_char5.
        const int praise = 3 + eng::random().below(3);
        playEffect(fire_, fmt::sprintf("ccb/effect/e_char%d.ccbi", praise), hit.point, z::kEffects);
        damageCalculation(hit.other, monster, blow);
    }
    monster.noteKillingBlow();
    hit.other.play("skill2");
}

void GamePhysicsContactListener::damageCalculation(eng::Node& target, MonsterInfo& monster, const BallHit& hit) {
    monster.takeDamage(target.position(), fire_, ballDamage(factors_, hit, monster.asDefender()));
    // The vampire drinks from what the monster has left, not from what it lost.
    fire_.gauges().heal(player().replyHpByVampireBuff(monster.getHp()));
}

void GamePhysicsContactListener::attackObstacle(const sCollideInfo& hit, const Petinfo& pet) {
    // The cast relies on collideByPlayer having checked the breakable tag: the user data of other
    // nodes is not an ObstacleInfo.
    auto& obstacle = *static_cast<ObstacleInfo*>(hit.other.userData());
    collideEffect(hit.point, tag::kBreakable);
    const int damage = obstacleDamage(pet.getAttribute(), obstacle.getAttribute(), obstacle.getHp());
    ObstacleInfo::dropHpAni(hit.other.position(), fire_, damage);
    obstacle.setHp(obstacle.getHp() - damage);
}

void GamePhysicsContactListener::hitBySkill(const sCollideInfo& hit) {
    const auto* record = dynamic_cast<const sPetCollideData*>(hit.self.userObject());
    // The owner is a weak reference, so skills still in flight do nothing once their caster is
    // gone.
    if (!record || !record->owner)
        return;
    // The check for a monster is needed as well as the turn, because damageBySpecialSkill uses the
    // monster without testing it.
    if (player().isPlayerAttack() && record->specialSkill && monsterInfo(&hit.other)) {
        damageBySpecialSkill(*record->specialSkill, hit);
        hit.other.play("skill2");
    } else if (!player().isPlayerAttack() && record->monsterSkill) {
        fire_.monsterAttacks().damageByMonsterSkillBody(*record->owner, *record->monsterSkill, hit.other);
    }
}

void GamePhysicsContactListener::damageBySpecialSkill(const tb_specialSkill_config& trait, const sCollideInfo& hit) {
    const Petinfo* pet = attackingPet();
    if (!pet)
        return;
    if (player().isOpenHits()) {
        fire_.combo().showHits(ComboCounter::ByContact);
        fire_.combo().dropSpAni(hit.point);
    }
    const auto* buff = teamBuff(BuffType::TraitBoost);
    // The boost depends on the attribute of the pet, not of the trait. A buff with effect1 2 and
    // effect2 130 gives 130 to a pet of attribute 2, and any other pet gets kNoTraitBoost.
    const int boost = buff && buff->effect1 == pet->getAttribute() ? buff->effect2 : kNoTraitBoost;
    // Both callers have already made sure that the touched node is a monster.
    MonsterInfo& monster = *monsterInfo(&hit.other);
    const int damage = traitContactDamage(factors_, pet->getAttack(), trait.attribute, boost, monster.asDefender());
    monster.takeDamage(hit.other.position(), fire_, damage);
    monster.noteKillingBlow();
}

void GamePhysicsContactListener::collideEffect(eng::Vec2 point, int touchedTag, bool critical) {
    const auto burst = [&](const char* file) { playParticles(fire_, file, point, z::kBanners); };
    switch (touchedTag) {
    case tag::kMonster:
    case tag::kBreakable:
        burst(critical ? "particle/collide/ruodian.plist" : "particle/collide/pengguaiwu.plist");
        burst(critical ? "particle/collide/par05.plist" : "particle/collide/par08.plist");
        playSound(GameAudio::SE_COLLISION1);
        break;
    case tag::kSkillBody:
    case tag::kBullet:
        burst("particle/collide/par09.plist");
        playSound(GameAudio::SE_COLLISION1);
        break;
    // This also takes the ball when a monster's bullet hits it, since collideByShot passes the tag
    // of the target and not of the bullet.
    default:
        burst("particle/collide/pengqiang1.plist");
        burst("particle/collide/par11.plist");
        playSound(touchedTag == tag::kObstacle ? GameAudio::SE_COLLISION2 : GameAudio::SE_COLLISION3);
    }
    playEffect(fire_, "ccb/effect/e_0002.ccbi", point, z::kEffects);
}
