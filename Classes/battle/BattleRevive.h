#pragma once

#include "widgets/Screen.h"

class BattleReviveLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/revive.ccbi", "revive"};

    void bind(eng::Binder& layout) override;
    void setReviveCallFunc(eng::Callback giveUp, eng::Callback revive);

private:
    void onCancelClick() { answer(giveUp_); }
    void onReviveClick() { answer(revive_); }
    void answer(const eng::Callback& choice);

    eng::Callback giveUp_, revive_;
};

/// Offers a fallen team a second life. It only asks: the price is its caller's business.
class BattleRevive : public ScreenHost<BattleReviveLayer, BattleRevive> {
public:
    /// Shows the offer in the running scene, or gives the one that is shown these functions. Either button closes it.
    template <class Target>
    static void showRevive(Target* target, void (Target::*giveUp)(), void (Target::*revive)()) {
        show(eng::weakCall(target, giveUp), eng::weakCall(target, revive));
    }

private:
    static void show(eng::Callback giveUp, eng::Callback revive);
};
