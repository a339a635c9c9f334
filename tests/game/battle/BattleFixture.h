#pragma once

#include "CData.h"
#include "battle/Waves.h"
#include "battle/hud/Hud.h"
#include "battle/monsters/Monsters.h"
#include "battle/team/ActiveSkills.h"
#include "battle/team/Ball.h"
#include "battle/team/Roster.h"
#include "battle/team/Slingshot.h"
#include "guide/GuideMgr.h"
#include "tests/support/BattleBot.h"

namespace test {

/// A veteran in a battle.
class Battle : public Game {
public:
    using State = BattleBot::State;
    static constexpr int kPacifiedHp = 10000;

    /// Plays up to the first turn of the stage. Without a team the veteran's own fights.
    void start(int stage = 10101, const std::vector<int>& team = {}, int level = 1) {
        playAtHome();
        if (!team.empty())
            bot.setTeam(team, level);
        bot.enter(stage);
        bot.waitForPlayer();
    }

    /// The first wave of the first stage with round numbers. The one pet is of fire, with attack 100, recovery 20,
    /// defence 10 and no trait; the team has 1000 hit points. The three monsters, at (180, 620), (320, 730) and
    /// (460, 620), are of wood, with attack 100, defence 3 and 10000 hit points, and never act.
    void startPlain() {
        constexpr int kFireSlime = 13;
        start(10101, {kFireSlime});
        Petinfo& pet = player().getPlayerVec().front();
        pet.setAttack(100);
        pet.setPetReply(20);
        pet.setDefence(10);
        pet.setSpecilSkillId(0);
        fire().team().announceAttacker();
        player().setHpCeiling(1000);
        player().setHp(1000);
        pacify();
    }

    /// Enters the stage with the tutorial done up to that step.
    void resumeTutorial(int lastStep, int stage, const std::vector<int>& team = {1, 31, 25, 13}) {
        playAtHome();
        bot.setTeam(team);
        bot.enter(stage);
        for (int step = lastStep + 1; step <= 8000; ++step)
            if (stepDone(step))
                GuideMgr::GetInstance()->setGuideIdState(step, 0, false);
    }

    Fire& fire() { return bot.battle(); }
    static PlayerMgr& player() { return battle::player(); }
    const sMonsterItem& monster(int index) { return fire().monsters().all().at(index); }

    std::vector<int> monsterHps() {
        std::vector<int> hps;
        for (const sMonsterItem& each : fire().monsters().all())
            hps.push_back(each.info->getHp());
        return hps;
    }

    /// What they have lost since pacify().
    std::vector<int> monsterLosses() {
        std::vector<int> losses = monsterHps();
        for (int& hp : losses)
            hp = kPacifiedHp - hp;
        return losses;
    }

    /// Gives the monsters that many hit points, and has them wait for ever.
    void pacify(int hp = kPacifiedHp) {
        for (const sMonsterItem& each : fire().monsters().all()) {
            each.info->setHp(hp);
            each.info->setCdNum(99);
        }
    }

    void placeBall(eng::Vec2 position) {
        fire().ball().body().SetTransform(battle::toMetres(position), 0);
        fire().ball().body().SetAwake(true);
        step();
    }

    /// A shot to and fro along the ball's row, which at the start touches only the walls.
    State passTurn() {
        bot.shoot({1, 0});
        return bot.waitForPlayer();
    }

    /// Plays on to the next wave's first turn, or to the victory.
    State clearWave() {
        pacify(0);
        return passTurn();
    }

    /// A shot that ends at its first hit on a monster.
    void hitOnce(eng::Vec2 direction) {
        bot.shoot(direction);
        stepUntil([] { return player().getComboNumber() > 0; }, "a hit");
        battle::halt(fire().ball().body());
    }

    /// The level-1 skill with that id, for the first pet and without its cut-in.
    void release(int skillId) { fire().skills().releaseActiveSkills(*gameData().getConfigOfskill(skillId, 1), 0); }

    std::vector<eng::Node*> tagged(int tag) {
        const eng::Node* layer = &fire();
        return nodes([=](eng::Node& node) { return node.tag() == tag && node.parent() == layer; }, true);
    }

    /// Whether the effect with that file stem has been played.
    [[nodiscard]] bool heard(const std::string& stem) const {
        return std::count(audio.effects.begin(), audio.effects.end(), "music/soundEffect/" + stem + ".m4a") > 0;
    }

    BattleBot bot{*this};
};

} // namespace test
