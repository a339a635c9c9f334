#pragma once

#include "lingqujiangli/rewardManager.h"
#include "widgets/CBaseViewArr.h"

/// The activity hub: the tabs of the sign-in, the daily tasks and the targets, each with a badge of what waits there.
class actionMainLayer : public CBaseViewArr {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/jiangli_000.ccbi", "jiangli_000"};
    using eActivityType = rewardManager::Page;

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

    void switchPage(eActivityType page);

private:
    static constexpr int kPages = 3;

    void switch_panel(eng::Node* sender);
    bool setPage(eActivityType page) { return std::exchange(page_, page) != page; }
    void _updateMenu(eActivityType page);
    void _updatePage(eActivityType page);
    void showNumByPage(int page, eng::Sprite* badge) const;
    void getMessage();

    std::array<eng::Ref<eng::Button>, kPages> tabs_;
    std::array<eng::Ref<eng::Sprite>, kPages> badges_;
    eng::Ref<eng::Node> shade_, pageHost_;
    int page_ = 0;
};
using actionMainLoader = eng::LoaderOf<actionMainLayer>;
using actionMain = ScreenHost<actionMainLayer>;
