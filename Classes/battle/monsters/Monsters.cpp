#include "battle/monsters/Monsters.h"

#include "battle/Effects.h"
#include "battle/field/Obstacles.h"
#include "battle/hud/Hud.h"
#include "battle/monsters/AttackWarnings.h"
#include "battle/monsters/WeakPoint.h"

#include "CData.h"

namespace battle {
namespace {

constexpr float kBossEntranceSeconds = 0.33F;

eng::Action quake() {
    constexpr float kReach = 2.5F;
    std::vector<eng::Action> jolts;
    for (const eng::Vec2 way : {eng::Vec2(1, 0), eng::Vec2(-1, 0), eng::Vec2(0, 1), eng::Vec2(0, -1)}) {
        jolts.push_back(act::moveBy(0.025F, way * kReach));
        jolts.push_back(act::moveBy(0.025F, -way * kReach));
    }
    return act::repeat(act::sequence(std::move(jolts)), 5);
}

} // namespace

// The entrance

void Monsters::setMonsterData(const tb_mconfig_ItemData& layout) {
    unitCount_ = static_cast<int>(fire_.obstacles().positions().size());
    for (std::size_t slot = 0; slot < layout.monsterid.size(); ++slot)
        if (layout.monsterid[slot] != 0)
            pending_.push_back({layout.monsterid[slot], {layout.monsterid_posX[slot], layout.monsterid_posY[slot]}});
}

void Monsters::createBoss(int bossId) {
    const auto boss =
        std::find_if(pending_.begin(), pending_.end(), [bossId](const auto& monster) { return monster.id == bossId; });
    const configMonsterItem* row = gameData().getConfigOfMonster(bossId);
    if (boss == pending_.end() || !row)
        return;
    bossPosition_ = boss->position;
    createMonster(*row, bossPosition_);
}

void Monsters::createAllBut(int bossId) {
    for (const sMonsterData& monster : std::exchange(pending_, {}))
        if (const auto* row = monster.id != bossId ? gameData().getConfigOfMonster(monster.id) : nullptr)
            createMonster(*row, monster.position);
}

void Monsters::createMonster(const configMonsterItem& row, eng::Vec2 position) {
    auto* node = fire_.addAt(readLayout<Monster_Layer>("ccb/ball/ver01/monster.ccbi"), position, z::kMonsters);
    auto info = std::make_unique<MonsterInfo>(row, unitCount_);
    node->setTag(tag::kMonster);
    node->setUserData(info.get());
    node->showPicture(CData::getBallName(row.icon));
    for (eng::Node* marks : {node->node_buff.get(), node->node_debuff.get()})
        if (marks)
            marks->setVisible(false);
    node->play("normal");
    if (info->isBoss())
        showBossEntrance(*node, static_cast<float>(row.size) / 100);
    else
        showEntrance(*node);
    ++unitCount_;

    player().setMosterCollideMap(node, false);
    auto* status = fire_.addAt(eng::create<MonsterStatus>(*info), position, z::kMonsterStatus);
    live_.push_back({node, fire_.physics().add(node, row.collision_id, b2_staticBody).body, std::move(info), status});
    if (row.weakness_pos != 0)
        fire_.weakPoint().createBossWeakPos(row.weakness_pos);
}

void Monsters::showBossEntrance(Monster_Layer& node, float scale) {
    if (node.scale) {
        node.scale->setScale(1);
        node.scale->run(act::scaleTo(kBossEntranceSeconds, scale));
    }
    if (node.monster) {
        node.monster->setOpacity(0);
        node.monster->runSequence({act::delay(0.005F), act::fadeIn(0.325F)});
    }
    if (eng::Node* scene = fire_.parent())
        scene->run(quake());
    node.runSequence({act::delay(kBossEntranceSeconds), act::call([this, &node] { finishEntrance(node); })});
}

void Monsters::showEntrance(Monster_Layer& node) {
    node.setVisible(false);
    node.runSequence({
        act::delay(static_cast<float>(unitCount_) * 0.001F + 0.1F),
        act::show(),
        act::call([&node] { node.play("appear2"); }),
        act::delay(0.8F),
        act::call([this, &node] { finishEntrance(node); }),
    });
}

void Monsters::finishEntrance(eng::Node& node) {
    if (const sMonsterItem* monster = find(&node)) {
        playIdle(node);
        monster->status->showMonsterHpbar();
        monster->status->showMonsterSkillCd();
    }
}

// In play

const sMonsterItem* Monsters::find(const eng::Node* node) const {
    const auto found =
        std::find_if(live_.begin(), live_.end(), [node](const auto& monster) { return monster.node.get() == node; });
    return found == live_.end() ? nullptr : &*found;
}

std::vector<eng::Rect> Monsters::boxes() const {
    std::vector<eng::Rect> boxes;
    for (const sMonsterItem& monster : live_) {
        const eng::Size size = monster.node->monster ? monster.node->monster->size() : eng::Size();
        boxes.emplace_back(monster.node->position() - size.middle(), size);
    }
    return boxes;
}

void Monsters::hurt(const sMonsterItem& monster, int damage) {
    monster.node->play("skill2");
    monster.info->takeDamage(monster.node->position(), fire_, damage);
    monster.status->setMonsterHpProgress();
}

bool Monsters::takeBossKill() {
    const auto boss =
        std::find_if(live_.begin(), live_.end(), [](const auto& monster) { return monster.info->getIsSlowMotion(); });
    if (boss != live_.end())
        boss->info->setSlowMotion(false);
    return boss != live_.end();
}

void Monsters::showAllMonsterHpProgress() {
    for (const sMonsterItem& monster : live_) {
        monster.status->showMonsterHpbar();
        monster.status->showMonsterSkillCd();
        monster.status->changeMonsterBuffIcon();
        playIdle(*monster.node);
    }
}

void Monsters::hideAllMonsterHpProgress() {
    for (const sMonsterItem& monster : live_)
        monster.status->hideAll();
}

// The exit

Monsters::Removal Monsters::removeDead(int bossId) {
    for (auto monster = live_.begin(); monster != live_.end();) {
        if (monster->info->getHp() > 0) {
            playIdle(*monster->node);
            player().setMosterCollideMap(monster->node, false);
            ++monster;
        } else if (monster->info->id() == bossId) {
            monster->status->hideAll();
            fire_.warnings().remove(monster->info->getNpcTag());
            return BossIsDead;
        } else {
            takeOutOfPlay(*monster);
            monsterDisappear(*monster);
            monster = live_.erase(monster);
        }
    }
    return BossLives;
}

void Monsters::removeAllWithBoss(int bossId) {
    for (sMonsterItem& monster : std::exchange(live_, {})) {
        takeOutOfPlay(monster);
        if (monster.info->id() == bossId)
            fallenBosses_.push_back(std::move(monster));
        else
            monsterDisappear(monster);
    }
    after(0.6F, &Monsters::delayPlayAni);
}

void Monsters::delayPlayAni() {
    for (sMonsterItem& boss : std::exchange(fallenBosses_, {}))
        monsterDisappear(boss);
}

void Monsters::takeOutOfPlay(sMonsterItem& monster) {
    // Whatever is still on its way to or from the monster finds no record, and does nothing.
    monster.node->setUserData(nullptr);
    discard(monster.status);
    player().eraseMosterCollideMap(monster.node);
    fire_.warnings().remove(monster.info->getNpcTag());
}

void Monsters::monsterDisappear(sMonsterItem& monster) {
    const PlayerMgr::sBattleData* drop = player().getBattleData();
    const bool drops = drop && !dropShown_ && drop->monst == monster.info->id();
    if (drops) {
        dropShown_ = true;
        playSound(GameAudio::SE_DIAOLUO);
        fire_.hud().showMonsterDrop(*drop);
    }
    eng::Node* node = monster.node;
    node->play(drops ? "drop_01" : "clear", [node] { node->removeFromParent(); });
    playSound(GameAudio::SE_MONSTER_DEATH);
    fire_.physics().removeBody(monster.body);
}

void Monsters::clear() {
    // A wave ends only when its monsters have gone.
    pending_.clear();
    bossPosition_ = {};
    dropShown_ = false;
}

} // namespace battle
