// PlayerMgr's way from the menus into a battle.

#include "PlayerMgr.h"
#include "battle/Fire.h"
#include "engine/scene/Director.h"
#include "guide/GuideMgr.h"
#include "maoxian/LevelMapMgr.h"
#include "rules/Kinds.h"
#include "rules/Milestones.h"
#include "widgets/Screen.h"

namespace {

constexpr int kCurtainZ = 1000;
constexpr float kFadeSeconds = 0.3F;
constexpr float kBlackSeconds = 0.1F;
constexpr int kDemoChapter = 101;
constexpr int kDemoStage = 10101;

/// Stays until the battle's scene has covered the menus, so that they never show for a tick in between.
class MenuCurtain : public eng::ColorLayer {
    void onExit() override {
        setVisible(false);
        run(act::removeSelf());
    }
};

} // namespace

void PlayerMgr::changeBattleScene() {
    eng::Scene* scene = eng::director().runningScene();
    scene->scheduleOnce("changeForm", kFadeSeconds + kBlackSeconds, [] { changeForm(); });
    auto* curtain = scene->addAt(eng::create<MenuCurtain>(), -scene->position(), kCurtainZ);
    curtain->run(act::fadeIn(kFadeSeconds));
}

void PlayerMgr::changeForm() {
    createBattleScene();
    // Before that there is no hub, and so no map to come back to.
    if (stepDone(milestone::kDemoBattleWon))
        levelMap().send_aliveFB(false);
}

void PlayerMgr::createBattleScene() {
    eng::Scene* scene = eng::Scene::create(Fire::create());
    if (screenOffset() > 0) {
        scene->setPosition({0, screenOffset() / 2});
        scene->setSize(kDesignSize);
    }
    auto* curtain = scene->addAt(eng::ColorLayer::create(eng::kBlack), -scene->position(), kCurtainZ);
    curtain->runSequence({act::fadeOut(kFadeSeconds), act::removeSelf()});
    eng::director().pushScene(scene);
}

void PlayerMgr::setBattleDemo() {
    LevelMapMgr& map = levelMap();
    map.setSelectZhangJie(kDemoChapter);
    map.setSelectZhanYi(kDemoStage);
    map.setSelectFBType(DungeonType::Adventure);
    map.send_battleBegin(true);
}
