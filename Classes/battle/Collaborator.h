#pragma once

#include "PlayerMgr.h"
#include "battle/Fire.h"
#include "battle/Tags.h"

namespace act = eng::act;

namespace battle {

/// The state that the collaborators share with each other and with the rest of the game.
inline PlayerMgr& player() {
    return *PlayerMgr::GetInstance();
}

/// One part of the battle, which lives exactly as long as its layer. Its timers run on the layer, are known by their
/// member function, and all end when a wave or the battle does.
class Collaborator {
public:
    explicit Collaborator(Fire& fire) : fire_(fire) {}
    Collaborator(const Collaborator&) = delete;
    Collaborator& operator=(const Collaborator&) = delete;

protected:
    template <class T>
    void after(float seconds, void (T::*step)()) {
        fire_.scheduleOnce(step, seconds, bound(step));
    }
    /// 0 seconds is every tick.
    template <class T>
    void every(float seconds, void (T::*step)()) {
        fire_.schedule(step, seconds, bound(step));
    }
    /// A member function as a callback that may outlive the battle.
    template <class T>
    [[nodiscard]] eng::Callback bound(void (T::*step)()) {
        return eng::weakCall(&fire_, [self = static_cast<T*>(this), step] { (self->*step)(); });
    }

    Fire& fire_;
};

} // namespace battle
