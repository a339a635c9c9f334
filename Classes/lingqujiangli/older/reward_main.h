#pragma once

#include "widgets/CBaseViewArr.h"
#include "widgets/ScreenFrame.h"

/// The older reward hub, which the activity hub has replaced and no screen opens: five tabs over one panel.
class reward_mainLayer : public CBaseViewArr {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/jiangli_00.ccbi", "jiangli_00"};
    /// The tags of the tab buttons. All but the last have a badge.
    enum Tab : int { Weekly, Levels, Monthly, LoginDays, GameServices, TabCount };

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

    /// Any other number leaves no panel.
    void changePanel(int tab);

    /// @name The badges, which the panels refresh after a claim
    ///@{
    void showRewardCountByDayLogin();
    void showRewardCountByLevel();
    void showRewardCountByMonthLogin();
    void showRewardCountByLogin();
    ///@}

private:
    void switch_panel(eng::Node* sender);

    ScreenFrame frame_;
    std::array<eng::Ref<eng::Button>, TabCount> tabs_;
    std::array<eng::Ref<eng::Sprite>, GameServices> badges_;
    eng::Ref<eng::Node> tabBar_, panel_;
};
using reward_mainLoader = eng::LoaderOf<reward_mainLayer>;
using reward_main = ScreenHost<reward_mainLayer>;
