#include "battle/result/EarnedStars.h"

#include "PlayerMgr.h"
#include "engine/effects/Particles.h"

namespace {

constexpr int kAllStars = 3;
// The timeline "normal_01" has its stars and its seal land at these times.
constexpr std::array kStarLandings = {0.34F, 0.48F, 0.62F};
constexpr float kSealLanding = 0.9F;

eng::Action landing(float seconds, eng::Node* node, PlayerMgr::eSOUNDEFFECT sound) {
    return act::sequence({act::delay(seconds), act::call([=] {
                              PlayerMgr::GetInstance()->setSoundEffect(sound);
                              node->addAt(eng::Particles::createOneShot("particle/resultPop.plist"),
                                          node->size().middle());
                          })});
}

} // namespace

void EarnedStars::bind(eng::Binder& layout) {
    layout.members("getStar%d", stars_);
    layout.members("star_effect%d", glows_);
    layout.member("get", newSeal_);
    layout.member("got", oldSeal_);
    newSeal_->setZ(-1);
}

void EarnedStars::show(int earned, int before) {
    for (int i = 0; i < kAllStars; ++i) {
        const bool lit = i < earned && earned <= kAllStars;
        stars_[i]->setVisible(lit);
        glows_[i]->setVisible(lit);
        if (lit)
            stars_.front()->run(landing(kStarLandings.at(i), stars_[i], PlayerMgr::SE_GETSTAR));
    }
    oldSeal_->setVisible(before == kAllStars);
    newSeal_->setVisible(earned == kAllStars && before < kAllStars);
    if (newSeal_->isVisible())
        stars_.front()->run(landing(kSealLanding, newSeal_, PlayerMgr::SE_GET));
}
