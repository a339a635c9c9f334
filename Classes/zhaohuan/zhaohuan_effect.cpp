#include "zhaohuan/zhaohuan_effect.h"

#include "zhaohuan/newPetEffect.h"
#include "zhaohuan/zhaohuanManager.h"
#include "zhujiemian/zhujiemian.h"

void zhaohuan_effectLayer::bind(eng::Binder& layout) {
    layout.members("ball%02d", balls_);
    layout.members("glory%02d", glories_);
    layout.member("colorLayer", veil_);
    layout.member("bg", backdrop_);
}

void zhaohuan_effectLayer::onLoaded() {
    // Only the veil, which must reach the foot of a tall window; the altar hangs from the top with the design.
    shiftDown({veil_});

    const std::vector<int> drawn = zhaohuanManager::getZhaohuanData()->drawnPetIds();
    for (std::size_t i = 0; i < kBallCount; ++i) {
        const int star = i < drawn.size() ? hub().getPetInfo(drawn[i])->star : 0;
        balls_[i]->setPicture(summonBallPicture(star));
        balls_[i]->setVisible(i == 0 || drawn.size() != 1);
        glories_[i]->setVisible(star >= kRareStar);
    }
}

void zhaohuan_effect::effectCompleted() {
    hub().openZhaohuanResult();
}
