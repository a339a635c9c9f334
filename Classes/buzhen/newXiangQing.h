#pragma once

#include "widgets/PetCard.h"

/// Everything about the selected pet, which the player need not own, above whatever screen asked for it.
class newXiangQingLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/huanshouxiangqing.ccbi", "xiangqing"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void onEnterFinished() override { showGuide(); }

    void fanhui();
    void share();
    void toggleTrait();

    void showNumbers(const heroItemData& pet);
    void showSkills(const heroItemData& pet);
    void showTrait(const heroItemData& pet);
    void showKind(const heroItemData& pet);

    /// Whether a step of the tutorial has taken over.
    bool showGuide();
    void explainDetails();
    void returnToEvolution();

    eng::Ref<eng::Label> name_, number_, race_, level_, maxLevel_, experience_, hp_, attack_, recovery_;
    eng::Ref<eng::Label> skillName_, skillText_, skillLevel_, cooldown_, leaderName_, leaderText_;
    eng::Ref<eng::Label> traitName_, traitText_;
    eng::Ref<eng::Button> traitButton_;
    eng::Ref<eng::Sprite> figure_;
    eng::Ref<eng::Node> starPlace_, iconPlace_, traitBlock_, lowerBlock_, shareBlock_;
};
using newXiangQingLoader = eng::LoaderOf<newXiangQingLayer>;
using newXiangQing = ScreenHost<newXiangQingLayer>;
