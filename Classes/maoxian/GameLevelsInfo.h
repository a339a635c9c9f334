/*
 * Declares the screen for one stage, which takes no arguments but reads the level map's selection.
 */
#pragma once

#include "maoxian/StageSummary.h"

class Reply;

/// The selected stage's summary, with the button that claims its star reward.
class GameLevelsInfoLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/gameLevelInfo.ccbi", "gameLevelInfo"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void onEventReturnClick();
    void onReceiveAwardsClick();
    void RecRewardResult(const Reply& reply);
    void setRewardRecState();
    void showGuide();
    // Ends the guide step with the same claim, sound included, as a tap on the button.
    void guideToReceiveReward() { onReceiveAwardsClick(); }

    StageSummary summary_;
    eng::Ref<eng::Node> scenery_;
    eng::Ref<eng::Label> name_;
    // The glow is only switched together with the claim button; no handler is bound to it.
    eng::Ref<eng::Button> claim_, rewardGlow_;
};
using GameLevelsInfoLoader = eng::LoaderOf<GameLevelsInfoLayer>;
using GameLevelsInfo = ScreenHost<GameLevelsInfoLayer>;
