#pragma once

#include "engine/scene/Layer.h"

#include <memory>

namespace battle {
class ActiveSkills;
class Arena;
class AttackWarnings;
class Ball;
class BallLook;
class Bullets;
class ComboCounter;
class Exchanges;
class Gauges;
class Hud;
class Lessons;
class MonsterAttacks;
class Monsters;
class Obstacles;
class PetBar;
class PetPanels;
class Physics;
class Props;
class Roster;
class Slingshot;
class SuperShot;
class Turns;
class Waves;
class WeakPoint;
} // namespace battle

/// The one layer of the battle's scene. It plays the stage that PlayerMgr holds, from the first wave to the result,
/// through the collaborators below, which find each other here. docs/battle.md tells how they fit together.
class Fire : public eng::Layer {
public:
    Fire();
    ~Fire() override;
    static Fire* create() { return eng::create<Fire>(); }

    /// Whether the player may drag and launch now.
    [[nodiscard]] bool getCanShoot() const { return canShoot_; }
    void setCanShoot(bool canShoot) { canShoot_ = canShoot; }

    /// @name What the screens above the battle call
    ///@{
    /// The pause menu's leave button: asks before giving the battle up.
    void _gameExit();
    /// The revive offer's give-up button: asks, and offers the revive again after a no.
    void gameQuitUI();
    /// The revive offer's revive button.
    void confirmRevive();
    /// The victory screen has closed: on to the friend points or, after the very first battle, to the hub.
    void openBattleResultPoint();
    ///@}

    /// @name The collaborators
    ///@{
    [[nodiscard]] battle::Waves& waves() const;
    [[nodiscard]] battle::Turns& turns() const;
    [[nodiscard]] battle::Lessons& lessons() const;
    [[nodiscard]] battle::Exchanges& exchanges() const;

    [[nodiscard]] battle::Physics& physics() const;
    [[nodiscard]] battle::Arena& arena() const;
    [[nodiscard]] battle::Obstacles& obstacles() const;
    [[nodiscard]] battle::Props& props() const;
    [[nodiscard]] battle::Bullets& bullets() const;

    [[nodiscard]] battle::Roster& team() const;
    [[nodiscard]] battle::Ball& ball() const;
    [[nodiscard]] battle::BallLook& ballLook() const;
    [[nodiscard]] battle::Slingshot& slingshot() const;
    [[nodiscard]] battle::SuperShot& superShot() const;
    [[nodiscard]] battle::ActiveSkills& skills() const;

    [[nodiscard]] battle::Monsters& monsters() const;
    [[nodiscard]] battle::WeakPoint& weakPoint() const;
    [[nodiscard]] battle::MonsterAttacks& monsterAttacks() const;
    [[nodiscard]] battle::AttackWarnings& warnings() const;

    [[nodiscard]] battle::Hud& hud() const;
    [[nodiscard]] battle::Gauges& gauges() const;
    [[nodiscard]] battle::ComboCounter& combo() const;
    [[nodiscard]] battle::PetBar& petBar() const;
    [[nodiscard]] battle::PetPanels& panels() const;
    ///@}

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    void onTouchCancelled(const eng::Touch& touch) override;

private:
    struct Collaborators;

    bool init() override;
    void onExit() override;

    std::unique_ptr<Collaborators> collaborators_;
    bool canShoot_ = false;
};
