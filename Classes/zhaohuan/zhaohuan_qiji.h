#pragma once

#include "widgets/ListScreen.h"
#include "zhaohuan/zhaohuanManager.h"

/// The miracle exchange: each row trades a set of pets for a rarer one. Only the reply to a trade opens it.
class Zhaohuan_qijiLayer : public ListScreen {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/zhaohuan_04.ccbi", "zhaohuan_04"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    int rowCount() override { return static_cast<int>(offers_.size()); }
    void fillRow(Row& row, int index) override;
    /// Returns whether the player holds them all.
    bool addRequiredPets(Row& row, const qiji_data& offer) const;

    void duihuanCallBack(int index) const;
    void share() { playClick(); }
    void fanhui();

    std::vector<qiji_data> offers_;
    std::vector<int> collectedIds_;

    std::array<eng::Ref<eng::Node>, 5> slots_;
    eng::Ref<eng::Node> rewardPlate_, reward_;
    eng::Ref<eng::Button> exchange_;
    eng::Ref<eng::Label> timeLeft_, rewardCaption_, exchangeCaption_;
};
using Zhaohuan_qijiLoader = eng::LoaderOf<Zhaohuan_qijiLayer>;
using zhaohuan_qiji = ScreenHost<Zhaohuan_qijiLayer>;
