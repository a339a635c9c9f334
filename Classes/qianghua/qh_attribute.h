#pragma once

#include "qianghua/StatPanel.h"
#include "widgets/ScreenFrame.h"

/// Counts the selected pet's numbers up to those that the hub has for it after an enhancement. A touch skips ahead.
class qh_attributeLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/qianghua_04.ccbi", "qianghua_03_2"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;
    bool onTouchBegan(const eng::Touch& touch) override;

private:
    void qianghuaxiangqing();
    void showInfoBefore(heroItemData* pet);
    /// One frame of the counting.
    void showInfoAfter();
    void showLevelUp();
    /// At the natural end the numbers stay as the last frame left them.
    void showInfoEnd();
    /// Ends the counting and shows the numbers that the hub has, without the mark of a risen skill.
    void skipToTheEnd();
    /// The pet as the hub has it now.
    [[nodiscard]] eng::Ref<heroItemData> latestRecord() const;

    void onContinueEnhancedClick();
    void fanhui();

    static void showGuide(const heroItemData& pet);
    static void guideToEvolution();

    eng::Ref<heroItemData> before_ = selectedPet();
    eng::Ref<heroItemData> after_ = latestRecord();
    int shownLevel_ = before_->level;
    int levelNeed_ = before_->levelExp;
    float share_ = experienceShare(*before_);
    bool animationFinished_ = false;

    StatPanel panel_;
    ScreenFrame frame_;
    eng::Ref<eng::Sprite> figure_;
    eng::Ref<eng::Node> skillRose_, content_;
};
using qh_attributeLoader = eng::LoaderOf<qh_attributeLayer>;
using qh_attribute = ScreenHost<qh_attributeLayer>;
