#pragma once

#include "battle/Collaborator.h"
#include "battle/rules/Damage.h"

#include <box2d/b2_world_callbacks.h>

#include <optional>

class MonsterInfo;

/// What happens when two bodies of the arena start to touch. It runs inside the world's step, so it never adds or
/// removes a body: it hides what is spent, and leaves in PlayerMgr what is to follow the step.
class GamePhysicsContactListener : public b2ContactListener, private battle::Collaborator {
public:
    explicit GamePhysicsContactListener(Fire& fire);

    void BeginContact(b2Contact* contact) override;

private:
    /// A contact as one of its two nodes sees it.
    struct sCollideInfo {
        eng::Node& self;
        eng::Node& other;
        /// In design points.
        eng::Vec2 point;

        /// As the node with one of the tags sees it; nothing when neither has one.
        [[nodiscard]] std::optional<sCollideInfo> seenBy(std::initializer_list<int> tags) const;
        /// The same for the first node that `matches`.
        [[nodiscard]] std::optional<sCollideInfo> seenWhere(const std::function<bool(const eng::Node&)>& matches) const;
    };

    /// @name Each is true when the contact was its to handle
    ///@{
    bool showGuide(const sCollideInfo& contact);
    bool collideByShot(const sCollideInfo& contact);
    bool collideBySpecialSkill(const sCollideInfo& contact);
    bool collideByBuffItem(const sCollideInfo& contact);
    ///@}
    void collideByPlayer(const sCollideInfo& contact);

    void setPetCollideInfo(const sCollideInfo& hit, const Petinfo& pet, MonsterInfo& monster);
    void damageCalculation(eng::Node& target, MonsterInfo& monster, const battle::BallHit& hit);
    void attackObstacle(const sCollideInfo& hit, const Petinfo& pet);
    void hitBySkill(const sCollideInfo& hit);
    void damageBySpecialSkill(const tb_specialSkill_config& trait, const sCollideInfo& hit);
    void collideEffect(eng::Vec2 point, int touchedTag, bool critical = false);

    battle::DamageFactors factors_;
};
