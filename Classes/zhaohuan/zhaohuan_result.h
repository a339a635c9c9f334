#pragma once

#include "widgets/ScreenFrame.h"
#include "zhaohuan/newPetEffect.h"
#include "zhujiemian/PetStore.h"

/// The pets of the last draw. It walks through them, announcing the new ones; until it has, its buttons do nothing.
class zhaohuan_resultLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/zhaohuan_05.ccbi", "zhaohuan_05"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void onExit() override { dismissReveal(); }

    void showResult();
    void showBestPet();
    [[nodiscard]] eng::Vec2 cellPosition(std::size_t index) const;

    /// @name The walk
    /// Each step begins with the first and ends with the second.
    ///@{
    void showFirstGetPet();
    void showPetInfo();
    ///@}
    [[nodiscard]] bool isAnnounced(const heroItemData& pet) const;
    void showNewPetSoundEffect();
    void dismissReveal();

    void fanhui();
    void share();
    void onPetDrewClick(eng::Node* button);
    void view_details(eng::Node* area);

    void showMaskLayer();
    void removeMaskLayer();
    void showGuide(eng::Vec2 point, int chaid);
    void showGuidePetInfo();
    static void guideTo_clickZendraxBtn();

    ScreenFrame frame_;
    eng::Ref<eng::Node> content_, firstCell_, secondCell_, cellBelow_, bestStars_;
    eng::Ref<eng::Sprite> bestFigure_;
    eng::Ref<eng::Label> pointsLeft_, bestName_;
    eng::Weak<newPetEffect> revealOverlay_;

    PetList pets_;
    int drawType_ = 0;
    std::size_t revealIndex_ = 0;
    bool allRevealed_ = false;
    int guidedPetId_ = 0;
};
using zhaohuan_resultLoader = eng::LoaderOf<zhaohuan_resultLayer>;
using zhaohuan_result = ScreenHost<zhaohuan_resultLayer>;
