#pragma once

#include "guide/GuidePointer.h"
#include "maoxian/StageList.h"

/// The stages that the player has reached in an adventure chapter, the newest first.
class mx_pianzhangLayer : public StageList {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/guanka_pt02.ccbi", "guanka_pt02"};

    mx_pianzhangLayer();
    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void fanhui() override;

    void showGuide();
    /// Points at the newest stage. The mask goes onto `parent`, or else onto the scene.
    void guideToBattle(int step, eng::Node* parent);
    void guideToSelectBattleId(int step, eng::Node* parent, std::optional<GuideTip> tip = {});
    void guideToReceiveStarAward();
    /// Sets out for the newest stage, whatever the stamina, the bag and the level.
    void showFriendLyForces();

    eng::Ref<eng::Node> description_;
};
using mx_pianzhangLoader = eng::LoaderOf<mx_pianzhangLayer>;
using mx_pianzhang = ScreenHost<mx_pianzhangLayer>;
