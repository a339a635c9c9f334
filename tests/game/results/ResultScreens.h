#pragma once

#include "CData.h"
#include "PlayerMgr.h"
#include "battle/battleResult.h"
#include "battle/battleResultPoint.h"
#include "maoxian/LevelMapMgr.h"
#include "server/game/Messages.h"
#include "server/game/World.h"
#include "tests/game/ScreenTest.h"
#include "tests/support/Tour.h"
#include "zhujiemian/zhujiemian.h"

namespace test {

/// A veteran in an empty scene that stands where a battle's would, for showing results that no battle was fought for.
class ResultScreens : public ScreenTest {
protected:
    void enterEmptyBattle(int stage = 10103, int dungeonType = DungeonType::Adventure) {
        playAtHome();
        levelMap().setSelectZhangJie(stage / 100);
        levelMap().setSelectZhanYi(stage);
        levelMap().setSelectFBType(dungeonType);
        // Asking for the battle notes the level and experience that it begins with.
        swallow(cmd::kBattleStart);
        levelMap().send_battleBegin(false);

        eng::Scene* battle = eng::Scene::create();
        battle->setPosition({0, screenOffset() / 2});
        eng::director().pushScene(battle);
        step();
        audio.effects.clear();
    }

    /// The ids of the new pets.
    Json::Value winPets(const std::vector<int>& templates) {
        std::vector<int> ids;
        editPlayer([&](server::Player& player) { ids = player.grant({.pets = templates}); });
        return jsonArray(ids);
    }

    void showVictory(const Json::Value& result, const StarFlags& met = {1, 1, 1}, int starsBefore = 0) {
        levelMap().setBattleResultJson(result, 0, 0, 0);
        levelMap().setCurBattleStar(jsonArray(met));
        scene()->removeAllChildren();
        scene()->addChild(battleResult::create())->setBattleLayer(nullptr, met[0] + met[1] + met[2], starsBefore);
    }

    /// The "pointData" of a stranger who was last seen 25 hours ago.
    Json::Value stranger() {
        Json::Value owner = jsonObject({{"friendPoint", 10}, {"time", gameData().playerRecord.time - 90000}});
        editPlayer([&](server::Player& me) {
            const server::Player& other = *me.world.allPlayers().at(20);
            owner["friendId"] = other.id;
            owner["name"] = other.name;
            owner["lv"] = other.level;
            owner["petObj"] = server::petJson(other, {.id = 7, .templateId = 44, .level = 30});
        });
        return owner;
    }

    void showFriendPoints(const Json::Value& pointData) {
        levelMap().setBattleResultJson(jsonObject({{"pointData", pointData}}), 0, 0, 0);
        scene()->removeAllChildren();
        scene()->addChild(battleResultPoint::create());
        wait(0.8);
    }

    [[nodiscard]] int timesPlayed(PlayerMgr::eSOUNDEFFECT effect) const {
        return static_cast<int>(
            std::count(audio.effects.begin(), audio.effects.end(), PlayerMgr::soundEffectFile(effect)));
    }
};

} // namespace test
