#pragma once

#include "battle/field/Physics.h"

/// Whose skill a bullet or a skill body belongs to. It is the user object of their nodes.
struct sPetCollideData : eng::Object {
    /// The ball, or the monster that cast the skill.
    eng::Weak<eng::Node> owner;
    /// One of the two is null.
    const tb_specialSkill_config* specialSkill = nullptr;
    const tb_monsterSkill_config* monsterSkill = nullptr;
};

namespace battle {

/// The bullets of traits and of monster skills. No turn ends while one flies.
class Bullets : public Collaborator {
public:
    using Collaborator::Collaborator;

    /// A ring of twelve from the ball, or from the monster.
    void shoot(const tb_specialSkill_config& trait);
    void shoot(const tb_monsterSkill_config& skill, eng::Node& monster);
    /// Removes the spent ones and moves the others' nodes. One that leaves the screen is spent. Every tick.
    void follow();
    void clear() { fire_.physics().removeAll(bullets_); }
    [[nodiscard]] int count() const { return static_cast<int>(bullets_.size()); }

private:
    void createBulletbody(sPetCollideData* record, eng::Vec2 origin, const std::string& shape,
                          const std::string& frame);

    std::vector<Piece> bullets_;
};

} // namespace battle
