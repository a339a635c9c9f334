#pragma once

#include "RatingStar/ConditionPanel.h"

class Fire;

class BattleMenuUI_Layer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/menu.ccbi", "simple_menu"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;
    void setBattleLayer(Fire* battle, int stars);

private:
    void showRatingStar(int stars);
    void back();
    void sure1();

    ConditionPanel conditions_;
    eng::Ref<eng::Sprite> seal_;
    eng::Weak<Fire> battle_;
};

/// The pause menu: the stage's star conditions, a way back and a way out. It is empty until initFile, and removes
/// itself when either button is pressed.
class BattleMenuUI : public ScreenHost<BattleMenuUI_Layer, BattleMenuUI> {
public:
    bool init() override { return true; }
    /// `stars` is the number earned in earlier clears.
    void initFile(Fire* battle, int stars);
};
