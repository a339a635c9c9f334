/*
 * Reveals one pet: onLoaded() dresses the layout with the name, figure, ball and rarity word of
 * the pet selected in CData, and announce() plays the timeline. The end of the timeline and a tap
 * both lead to finish(), which hands control back to the caller through done_.
 */
#include "zhaohuan/newPetEffect.h"

#include "CData.h"
#include "widgets/heroItemData.h"

namespace {

constexpr float kFigureScale = 0.8F;

/// Null for the ranks that are too common for a word.
const char* rarityKey(int star) {
    switch (star) {
    case 4: return "rarity_common";
    case 5:
    case 6: return "rarity_super";
    default: return nullptr;
    }
}

} // namespace

std::string summonBallPicture(int star) {
    switch (star) {
    case 3: return "ccbResources/out_ui/texiao_yin.png";
    case 4: return "ccbResources/out_ui/texiao_jin.png";
    case 5:
    case 6: return "ccbResources/out_ui/texiao_hong.png";
    default: return "ccbResources/out_ui/texiao_tong.png";
    }
}

void newPetEffectLayer::bind(eng::Binder& layout) {
    layout.member("monster", figure_);
    layout.member("mname", name_);
    layout.member("ball01", ball_);
    layout.member("node_jieguo", rarityPlate_);
    layout.member("jieguo", rarity_);
    layout.member("bg", backdrop_);
    layout.member("colorLayer", veil_);
    layout.member("colorLayerBg", backdropVeil_);
}

void newPetEffectLayer::onLoaded() {
    if (isTouchEnabled())
        takeTouches(priority::kScreen);
    shiftDown({backdrop_, backdropVeil_}, 0.2F);
    shiftDown({veil_});

    const heroItemData* pet = gameData().getSelectItem();
    // With no pet selected, the layout's own contents stay.
    if (!pet)
        return;
    name_->setText(pet->name);
    figure_->setPicture(CData::getPetMonsterName(pet->tempid));
    figure_->setScale(kFigureScale);
    // Anchored at the middle of its lower edge, so the scaling leaves the feet where they stand.
    figure_->setAnchor({0.5, 0});
    ball_->setPicture(summonBallPicture(pet->star));

    // Three stars give no key, so the plate is hidden; five and six share one word.
    const char* rarity = rarityKey(pet->star);
    rarityPlate_->setVisible(rarity != nullptr);
    if (rarity)
        rarity_->setText(getConfigOfchinese(rarity));
}

void newPetEffectLayer::announce(eng::Callback done) {
    done_ = std::move(done);
    play("effect", [this] { finish(); });
}

void newPetEffectLayer::finish() {
    // The callback is taken out before it runs, so a second call finds done_ empty and does
    // nothing.
    if (const eng::Callback done = std::exchange(done_, {}))
        done();
}

bool newPetEffectLayer::onTouchBegan(const eng::Touch& /*touch*/) {
    removeFromParent();
    finish();
    return true;
}
