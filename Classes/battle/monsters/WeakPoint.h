#pragma once

#include "battle/Collaborator.h"

namespace battle {

/// The side on which a boss takes critical hits, and its marker.
class WeakPoint : public Collaborator {
public:
    using Collaborator::Collaborator;

    /// `code` is a sector, or 9 for a random one.
    void createBossWeakPos(int code);
    /// Chooses the sector anew, at the start of a player turn.
    void playDisapperAni();
    /// Keeps the marker on the boss, for as long as that lives. Every tick.
    void follow();
    void remove();
    /// Whether a contact lies in the current sector.
    static bool attackcriticalPart(eng::Vec2 monster, eng::Vec2 contact);

private:
    static void randomBossWeakPos(int code);

    eng::Weak<eng::Node> marker_;
};

} // namespace battle
