#pragma once

#include "lingqujiangli/SignInCalendar.h"
#include "net/Message.h"
#include "widgets/ScreenFrame.h"

/// The older hub's weekly sign-in: today's rewards and their button.
class reward_signLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/jiangli_01.ccbi", "jiangli_01"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void recReward();
    void recRewardResult(const Reply& reply);

    ScreenFrame frame_;
    std::array<eng::Ref<eng::Node>, 3> slots_;
    eng::Ref<eng::Label> day_;
    eng::Ref<eng::Button> claim_;
};
using reward_signLoader = eng::LoaderOf<reward_signLayer>;
using reward_sign = ScreenHost<reward_signLayer>;

/// The older hub's monthly calendar, whose button claims the days that have been signed but not received.
class reward_monthLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/jiangli_03.ccbi", "jiangli_03"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void showMonth();
    void recReward();
    void recRewardResult(const Reply& reply);

    ScreenFrame frame_;
    SignInCalendar calendar_;
    eng::Ref<eng::Node> board_;
    eng::Ref<eng::Button> claim_;
};
using reward_monthLoader = eng::LoaderOf<reward_monthLayer>;
using reward_month = ScreenHost<reward_monthLayer>;
