#include "battle/monsters/WeakPoint.h"

#include "battle/Effects.h"
#include "battle/monsters/Monsters.h"
#include "battle/rules/Reach.h"

#include "engine/core/Random.h"

namespace battle {
namespace {

constexpr int kRandomSector = 9;
constexpr float kMarkerRadius = 64;
constexpr eng::Vec2 kMarkerShift{0, -12.5F};

} // namespace

void WeakPoint::createBossWeakPos(int code) {
    randomBossWeakPos(code);
    if (!marker_) {
        marker_ = addEffect(fire_, "ccb/effect/e_weak.ccbi", {}, z::kMonsterStatus);
        marker_->setTag(tag::kWeakPoint);
    }
    follow();
}

void WeakPoint::randomBossWeakPos(int code) {
    const int sector = code == kRandomSector ? 1 + eng::random().below(kSectorCount) : code;
    player().setCiticalId(sector);
    player().setCiticalAngle(angleOfSector(sector));
}

void WeakPoint::playDisapperAni() {
    for (const sMonsterItem& monster : fire_.monsters().all())
        if (monster.info->getCriticalPart() != 0)
            randomBossWeakPos(monster.info->getCriticalPart());
}

void WeakPoint::follow() {
    if (!marker_)
        return;
    for (const sMonsterItem& monster : fire_.monsters().all()) {
        if (monster.info->isBoss() && monster.info->getHp() > 0) {
            const eng::Vec2 arm = eng::Vec2::ofAngle(eng::radians(player().getCiticalAngle())) * kMarkerRadius;
            return marker_->setPosition(monster.node->position() + arm + kMarkerShift);
        }
    }
    remove();
}

void WeakPoint::remove() {
    discard(marker_);
}

bool WeakPoint::attackcriticalPart(eng::Vec2 monster, eng::Vec2 contact) {
    return sectorOfContact(monster, contact) == player().getCiticalId();
}

} // namespace battle
