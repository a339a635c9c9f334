#pragma once

#include "battle/Collaborator.h"
#include "engine/layout/Binder.h"
#include "engine/text/DigitLabel.h"

namespace battle {

/// Changes the team's hit points and SP, which PlayerMgr keeps, and shows them.
class Gauges : public Collaborator {
public:
    enum Motion { AtOnce, Gliding };

    using Collaborator::Collaborator;

    void bind(eng::Binder& layout);
    void create();

    void changePlayerHp(int hp);
    /// Up to the ceiling. False when there was nothing to heal, or nothing to heal with.
    bool heal(int amount);
    /// With the sound and the flinch of a blow.
    void hurt(int damage);
    /// The same for a contact, which makes its own sound.
    void hurtByContact(int damage);
    /// How much of the HP bar is filled at this moment.
    [[nodiscard]] int shownHpPercent() const;

    /// Adds that many, up to the ceiling.
    void setPlayerSp(int amount);
    void setSpProgress(Motion motion);

private:
    struct Gauge {
        void show(int value, int ceiling, Motion motion) const;

        eng::Ref<eng::Node> bar;
        eng::Ref<eng::DigitLabel> text;
    };

    void setHpProgress(Motion motion);
    void playHurtAni();

    Gauge hp_, sp_;
};

} // namespace battle
