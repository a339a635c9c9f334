#pragma once

#include "engine/core/Object.h"

/// Between its lessons the tutorial comes back to the hub, and points at the button that leads to the next one. What
/// that is follows from the steps that are done, so there is no state here.
class HomeTutorial : public eng::Object {
public:
    void showGuide();
    /// The hints that a player gets once, on coming home.
    void showHomeHints();

    /// Pointers at the summon, pets and adventure buttons, with the current step's text.
    void click_summonBtn();
    void click_zendraxBtn();
    void click_battleBtn();

private:
    static void guideByBattleFailure();
    static void guideTo_battleBtn(int step);
    void guideToActiveTask();
    void click_ActivityBtn();
};
