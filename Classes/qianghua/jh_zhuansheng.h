#pragma once

#include "qianghua/StatPanel.h"
#include "widgets/PetGridScreen.h"

/// Where the pets to feed are ticked. The choice is CData::materialPets itself, so either way out keeps it.
class jh_zhuanshengLayer : public PetGridScreen {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/qianghua_05.ccbi", "qianghua_01"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void onEnterFinished() override { showGuide(); }
    void fillCell(Row& cell, int index) override;
    void onCellTapped(int index) override;
    /// Only in a column: a tap between two is no tap.
    void onGapTapped(bool inColumn) override {
        if (inColumn)
            playClick();
    }
    void ItemSort() override;

    /// Whether the pet could ever be fed to the base.
    [[nodiscard]] bool canCheck(const heroItemData& pet) const;
    /// Whether it can be added to the choice now.
    [[nodiscard]] bool isHazy(const heroItemData& pet) const;
    void setItemSelect(heroItemData* pet);
    void cancelSelect(const heroItemData& pet);
    void showChoice();
    void updateNumData();
    void clear();
    void ok();

    void showGuide();
    [[nodiscard]] heroItemData* lessonFood() const;
    void guideToSelectExpPet();
    static void clickOkBtn_callback();

    eng::Ref<heroItemData> base_ = selectedPet();
    eng::Ref<eng::Label> cost_, experience_, bag_;
    eng::Ref<eng::Node> sums_;
};
using jh_zhuanshengLoader = eng::LoaderOf<jh_zhuanshengLayer>;
using jh_zhuansheng = ScreenHost<jh_zhuanshengLayer>;
