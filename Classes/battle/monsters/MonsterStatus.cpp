#include "battle/monsters/MonsterStatus.h"

#include "battle/Collaborator.h"
#include "battle/Effects.h"

#include "CData.h"

namespace battle {
namespace {

/// From the monster's middle.
struct Places {
    eng::Vec2 frame, fill, buffIcon, countdown;
};
constexpr Places kBossPlaces{{-36, -100}, {-33, -99}, {90, -90}, {-64.64F, -108.16F}};
constexpr Places kSmallPlaces{{-32, -50}, {-29, -49}, {45, -35}, {-57.6F, -57.6F}};

constexpr eng::Color kAboutToStrike{255, 0, 0};
constexpr eng::Color kWaiting{252, 229, 68};

} // namespace

MonsterStatus::MonsterStatus(const MonsterInfo& info) : info_(info) {
    const Places& places = info.isBoss() ? kBossPlaces : kSmallPlaces;
    frame_ = addAt(eng::Sprite::create("b_hpbar.png"), places.frame);
    fill_ = addAt(eng::Sprite::create("b_hp.png"), places.fill);
    frame_->setAnchor({0, 0.5F});
    fill_->setAnchor({0, 0.5F});
    buffIcon_ = addAt(eng::Sprite::create(), places.buffIcon);
    countdown_ = addAt(createHitDigits(info.getCdNum()), places.countdown);
    countdown_->setAnchor({0.25F, 0.25F});
    hideAll();
}

void MonsterStatus::showMonsterHpbar() {
    setMonsterHpProgress();
    for (eng::Sprite* part : {frame_, fill_}) {
        part->setVisible(true);
        part->run(act::fadeIn(1));
    }
}

void MonsterStatus::setMonsterHpProgress() {
    const int hp = info_.getHp();
    fill_->setScaleX(hp > 0 ? static_cast<float>(hp) / static_cast<float>(std::max(info_.getHpCeiling(), hp)) : 0);
}

void MonsterStatus::showMonsterSkillCd() {
    countdown_->setVisible(info_.getSkillId() != 0);
    countdown_->setNumber(info_.getCdNum());
    countdown_->setColor(info_.getCdNum() == 1 ? kAboutToStrike : kWaiting);
    countdown_->run(pop(2, 0.8F));
}

void MonsterStatus::changeMonsterBuffIcon() {
    buffIcon_->stopActions();
    showMonsterBuff(0);
}

void MonsterStatus::showMonsterBuff(std::size_t index) {
    const auto& buffs = info_.getMosterBuffMap();
    buffIcon_->setVisible(!buffs.empty());
    if (buffs.empty())
        return;
    index %= buffs.size();
    const int buffId = std::next(buffs.begin(), static_cast<std::ptrdiff_t>(index))->second.buffId;
    if (const tb_skillBuff_config* row = gameData().getConfigOfskillBuff(buffId))
        buffIcon_->setPicture(row->icon);
    buffIcon_->setOpacity(255);
    buffIcon_->runSequence(
        {act::delay(1), act::fadeOut(0.5F), act::call([this, index] { showMonsterBuff(index + 1); })});
}

void MonsterStatus::hideAll() {
    buffIcon_->stopActions();
    for (const auto& part : children())
        part->setVisible(false);
}

} // namespace battle
