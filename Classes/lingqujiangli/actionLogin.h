/*
 * Declares a tab of three like cards, of which the week and the month also have a take button with
 * a caption. The VIP card has neither, as its gift is claimed on a screen of its own.
 */
#pragma once

#include "engine/core/Notifications.h"
#include "widgets/Screen.h"

/// The activity hub's first tab: today's weekly and monthly sign-in, and the daily gift of the player's VIP level.
class actionLoginLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/jiangli_002.ccbi", "jiangli_002"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    // A heading above three icon slots.
    struct Card {
        eng::Ref<eng::Label> heading;
        std::array<eng::Ref<eng::Node>, 3> slots;

        // The key is looked up within the reward type: a day for the two sign-ins, a level for the
        // VIP gift.
        void show(const std::string& text, int rewardType, int key) const;
    };

    void recReward(eng::Node* sender);
    void onAwardItemClick(eng::Node* sender);
    void LoginDetail();
    void SignDetail();
    void LookVIPReward();
    void ShowVIPInfo();

    void _updateView();
    void _updateWeekView();
    void _updateMonthView();
    void _updateVIPView();
    void setRecMenuEnable();
    void getMessage(eng::Note monthRefused);

    Card week_, month_, vip_;
    eng::Ref<eng::Button> takeWeek_, takeMonth_;
    eng::Ref<eng::Label> takeWeekCaption_, takeMonthCaption_;
};
using actionLoginLoader = eng::LoaderOf<actionLoginLayer>;
using actionLogin = ScreenHost<actionLoginLayer>;
