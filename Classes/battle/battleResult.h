#pragma once

#include "battle/result/battleResultLayer.h"

/// The victory screen. It shows the result that LevelMapMgr holds, and then reveals the pets and items won, one by one.
class battleResult : public ScreenHost<battleResultLayer, battleResult> {
public:
    bool init() override;
    /// `curStar` are the stars of this battle, `star` those that the stage had before it.
    void setBattleLayer(Fire* battle, int curStar, int star);

private:
    void onExit() override;
    void revealNextPet();
    void placePet();
    void revealNextItem();

    eng::Weak<eng::Node> newPet_;
    int next_ = 0; ///< the index of the next pet, and afterwards of the next item
};
