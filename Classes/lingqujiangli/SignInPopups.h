#pragma once

#include "lingqujiangli/ClaimRow.h"
#include "lingqujiangli/SignInCalendar.h"
#include "widgets/ListScreen.h"

// The two popups of the sign-in tab. The hub's screen switch leaves them standing, so no touch may get past them: they
// end by their own close button, which leads back to the activity hub.

/// The days of the weekly login cycle, of which today's can be claimed.
class weekSignAwardLayer : public ListScreen {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/jiangli_004.ccbi", "jiangli_004"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    int rowCount() override;
    void fillRow(Row& row, int index) override;
    void reward_rec();
    void getMessage() { list()->refresh(); }

    ClaimRow claimRow_;
    eng::Ref<eng::Node> shade_;
};
using weekSignAwardLoader = eng::LoaderOf<weekSignAwardLayer>;
using weekSignAward = ScreenHost<weekSignAwardLayer>;

/// The month's calendar, and the button that signs in.
class monthSignAwardLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/jiangli_003.ccbi", "jiangli_003"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void onSignBtnClick();
    void _updateAwardInfo();
    void _updateSignBtn();
    void getMessage();

    SignInCalendar calendar_;
    eng::Ref<eng::Button> sign_;
    eng::Ref<eng::Node> shade_;
};
using monthSignAwardLoader = eng::LoaderOf<monthSignAwardLayer>;
using monthSignAward = ScreenHost<monthSignAwardLayer>;
