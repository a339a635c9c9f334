/*
 * Builds the battle's layer together with the objects that run it, and passes touches and the
 * calls of other screens on to them. The parts live in one Collaborators struct and reach each
 * other through the accessors at the end. init() clears the player's battle counters, then sets up
 * the team, the interface, the first wave and the listening for server replies, in that order.
 * onExit() stops the timers and takes back what lives outside the layer, such as player data,
 * music and message handlers.
 */
#include "battle/Fire.h"

#include "CData.h"
#include "RatingStar/BattleRatingStarMgr.h"
#include "battle/Effects.h"
#include "battle/Exchanges.h"
#include "battle/Lessons.h"
#include "battle/Turns.h"
#include "battle/Waves.h"
#include "battle/field/Arena.h"
#include "battle/field/Bullets.h"
#include "battle/field/GamePhysicsContactListener.h"
#include "battle/field/Obstacles.h"
#include "battle/field/Props.h"
#include "battle/hud/ComboCounter.h"
#include "battle/hud/Gauges.h"
#include "battle/hud/Hud.h"
#include "battle/hud/PetBar.h"
#include "battle/hud/PetPanels.h"
#include "battle/monsters/AttackWarnings.h"
#include "battle/monsters/MonsterAttacks.h"
#include "battle/monsters/Monsters.h"
#include "battle/monsters/WeakPoint.h"
#include "battle/team/ActiveSkills.h"
#include "battle/team/Ball.h"
#include "battle/team/BallLook.h"
#include "battle/team/Roster.h"
#include "battle/team/Slingshot.h"
#include "battle/team/SuperShot.h"
#include "engine/core/Random.h"
#include "engine/physics/Shapes.h"
#include "net/SocketManager.h"

using namespace battle;

namespace {

/// After every button, mask and box.
constexpr int kTouchPriority = 100;

} // namespace

// Members are built from top to bottom and destroyed from bottom to top. A part that is handed
// another one has to stand below it, as `physics` does with `contacts`.
struct Fire::Collaborators {
    Fire& fire;

    Waves waves{fire};
    Turns turns{fire};
    Lessons lessons{fire};
    Exchanges exchanges{fire};

    GamePhysicsContactListener contacts{fire};
    Physics physics{fire, contacts};
    Arena arena{fire};
    Obstacles obstacles{fire};
    Props props{fire};
    Bullets bullets{fire};

    // Built without the layer, so unlike its neighbours it is given no way to the other parts.
    Roster team;
    Ball ball{fire};
    BallLook ballLook{fire};
    Slingshot slingshot{fire};
    SuperShot superShot{fire};
    ActiveSkills skills{fire};

    Monsters monsters{fire};
    WeakPoint weakPoint{fire};
    MonsterAttacks monsterAttacks{fire};
    AttackWarnings warnings{fire};

    Hud hud{fire};
    Gauges gauges{fire};
    ComboCounter combo{fire};
    PetBar petBar{fire};
    PetPanels panels{fire};
};

// collaborators_ is still null while the struct is being built, so no collaborator's constructor
// may use an accessor such as fire.hud(). They may only keep the reference; work that needs
// another part has to wait until init() or later.
Fire::Fire() : collaborators_(new Collaborators{*this}) {}

// Defaulted here and not in the class, because the unique_ptr can delete Collaborators only where
// the struct is complete.
Fire::~Fire() = default;

bool Fire::init() {
    if (player().getBGMType() != GameAudio::BGM_BATTLE)
        player().setBGM(GameAudio::BGM_BATTLE);
    // The cast keeps the low 32 bits of the time, which is all that the seed takes.
    eng::random().seed(static_cast<std::uint32_t>(CData::getCurTime()));
    takeTouches(kTouchPriority);
    eng::pictures().addSheet("ccbResources/item/item_01.plist");
    eng::pictures().addSheet("ccbResources/obstacle/ObstacleBoom.plist");
    eng::shapes().addFile("asset_p_d_001.plist");

    // The player object is shared with the rest of the game and outlives this layer, so the
    // counters are put back to zero before anything of the new battle is built.
    player().setSp(0);
    player().setComboNumber(0);
    player().setMaxComboNum(0);
    team().setTeamData();
    hud().createBattleUI();
    waves().buildFirst();
    exchanges().listen();
    return true;
}

void Fire::onExit() {
    // The nodes and the world go with the layer. What is undone here would outlast it.
    setTouchEnabled(false);
    // The collaborators' timers run on this layer, so this one call ends them all before the
    // things they work on are taken apart.
    unscheduleAll();
    physics().endSlowMotion();
    superShot().clearSuperAni();
    BattleRatingStarMgr::GetInstance()->initData();
    // teamBuff() reads the player's buff map, so a buff left in it would still count in the next
    // battle.
    player().erasePlayerBuffMap();
    player().clearMosterCollideMap();
    player().setSp(0);
    // The battle may be left while its music is paused, so it is resumed before the menu's music
    // is set.
    resumeMusic();
    player().setBGM(GameAudio::BGM_MENU);
    // The handlers from Exchanges::listen() are registered under this layer and some capture the
    // collaborator itself, so they must not be called once the layer is gone.
    SocketManager::getInstance()->LogoutSocketMsgCall(this);
    removeAllChildren();
    // Comes after the children are removed, since what they show is in use until then.
    eng::pictures().dropUnused();
    removeFromParent();
}

bool Fire::onTouchBegan(const eng::Touch& touch) {
    return slingshot().touchBegan(touch);
}

void Fire::onTouchMoved(const eng::Touch& touch) {
    slingshot().touchMoved(touch);
}

void Fire::onTouchEnded(const eng::Touch& touch) {
    slingshot().touchEnded(touch);
}

void Fire::onTouchCancelled(const eng::Touch& /*touch*/) {
    slingshot().touchCancelled();
}

void Fire::_gameExit() {
    exchanges().askToLeave();
}

void Fire::gameQuitUI() {
    exchanges().askToGiveUp();
}

void Fire::confirmRevive() {
    exchanges().requestRevive();
}

void Fire::openBattleResultPoint() {
    exchanges().closeVictory();
}

// clang-format off
Waves& Fire::waves() const { return collaborators_->waves; }
// These accessors are const and yet give out references that can be changed: the const covers the
// pointer, not the struct behind it. The references are good only as long as the layer lives.
Turns& Fire::turns() const { return collaborators_->turns; }
Lessons& Fire::lessons() const { return collaborators_->lessons; }
Exchanges& Fire::exchanges() const { return collaborators_->exchanges; }
Physics& Fire::physics() const { return collaborators_->physics; }
Arena& Fire::arena() const { return collaborators_->arena; }
Obstacles& Fire::obstacles() const { return collaborators_->obstacles; }
Props& Fire::props() const { return collaborators_->props; }
Bullets& Fire::bullets() const { return collaborators_->bullets; }
Roster& Fire::team() const { return collaborators_->team; }
Ball& Fire::ball() const { return collaborators_->ball; }
BallLook& Fire::ballLook() const { return collaborators_->ballLook; }
Slingshot& Fire::slingshot() const { return collaborators_->slingshot; }
SuperShot& Fire::superShot() const { return collaborators_->superShot; }
ActiveSkills& Fire::skills() const { return collaborators_->skills; }
Monsters& Fire::monsters() const { return collaborators_->monsters; }
WeakPoint& Fire::weakPoint() const { return collaborators_->weakPoint; }
MonsterAttacks& Fire::monsterAttacks() const { return collaborators_->monsterAttacks; }
AttackWarnings& Fire::warnings() const { return collaborators_->warnings; }
Hud& Fire::hud() const { return collaborators_->hud; }
Gauges& Fire::gauges() const { return collaborators_->gauges; }
ComboCounter& Fire::combo() const { return collaborators_->combo; }
PetBar& Fire::petBar() const { return collaborators_->petBar; }
PetPanels& Fire::panels() const { return collaborators_->panels; }
// clang-format on
