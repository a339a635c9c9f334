/*
 * Fires rings of sprites with dynamic bodies, each ring sharing one record that tells the contact
 * code whose skill it carries. From then on the bodies lead and the nodes follow them tick by
 * tick. Visibility is the sign of life: a bullet hidden by a hit or by leaving the window is
 * dropped at the next pass.
 */
#include "battle/field/Bullets.h"

#include "battle/team/Ball.h"

#include "engine/scene/Director.h"
#include "widgets/Screen.h"

namespace battle {
namespace {

constexpr int kDegreesApart = 30;
/// Metres a second.
constexpr float kSpeed = 4;

} // namespace

void Bullets::shoot(const tb_specialSkill_config& trait) {
    const auto record = eng::makeRef<sPetCollideData>();
    record->owner = fire_.ball().node();
    record->specialSkill = &trait;
    createBulletbody(record, toPoints(fire_.ball().body().GetPosition()), trait.collision, trait.effectName);
}

void Bullets::shoot(const tb_monsterSkill_config& skill, eng::Node& monster) {
    const auto record = eng::makeRef<sPetCollideData>();
    record->owner = &monster;
    record->monsterSkill = &skill;
    createBulletbody(record, monster.position(), skill.bodyName, skill.ccbiPath);
}

void Bullets::createBulletbody(sPetCollideData* record, eng::Vec2 origin, const std::string& shape,
                               const std::string& frame) {
    // Steps of 30 degrees from 0 to 330 make the twelve bullets.
    for (int degrees = 0; degrees < 360; degrees += kDegreesApart) {
        auto* sprite = fire_.addAt(eng::Sprite::create(fmt::sprintf("%s.png", frame)), origin, z::kSkills);
        sprite->setTag(tag::kBullet);
        sprite->setUserObject(record);
        // The rotation comes out as 0 for flight at 90 degrees, the direction the picture is drawn
        // in.
        sprite->setRotation(static_cast<float>(90 - degrees));
        const eng::Vec2 velocity = eng::Vec2::ofAngle(eng::radians(static_cast<float>(degrees))) * kSpeed;
        bullets_.push_back(fire_.physics().add(sprite, shape, b2_dynamicBody));
        bullets_.back().body->SetLinearVelocity({velocity.x, velocity.y});
    }
}

void Bullets::follow() {
    // This must come before the loop, which would make a bullet that has hit inside the window
    // visible again.
    fire_.physics().removeHidden(bullets_);
    const eng::Rect window({}, eng::director().windowSize());
    for (const Piece& bullet : bullets_) {
        bullet.node->setPosition(toPoints(bullet.body->GetPosition()));
        bullet.node->setVisible(window.contains(bullet.node->position()));
    }
}

} // namespace battle
