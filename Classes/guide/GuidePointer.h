#pragma once

#include "guide/GuideMgr.h"
#include "widgets/Screen.h"

#include <optional>

/// The bubble of a pointer; see MaskLayer::showGuideTip.
struct GuideTip {
    eng::Vec2 at;
    eng::Size box;
    MaskLayer::eDIALOG kind = MaskLayer::Short;
    eng::Vec2 textShift = {};
    float speakerShift = 0;
    /// The step whose text it shows, if not the pointer's own.
    int step = 0;
};

/// A tutorial step that has the player tap one place:
///
///     if (stepDue(9003, 9002))
///         showPointer({.step = 9003, .rect = {40, 690, 100, 100}, .tip = GuideTip{{320, 470}, {300, 100}}},
///                     eng::weakCall(this, &Picker::guideToSelectMainPet));
struct GuidePointer {
    /// How the step is marked as done when the pointer appears.
    enum Mark { Reported, Unreported, Unmarked };
    enum Finger { Upright, Tilted, NoFinger };

    int step = 0;
    Mark mark = Reported;
    eng::Rect rect;
    /// Taken from a touch's y before it is tested against the rectangle.
    float offset = screenOffset();
    Finger finger = Upright;
    std::optional<GuideTip> tip = {};
    /// The mask goes onto this at z-order 14; without one, onto the running scene at 1.
    eng::Node* parent = nullptr;
};

/// Returns the mask, which may be given arrows and pictures. Make `onTap` with eng::weakCall.
MaskLayer* showPointer(const GuidePointer& pointer, eng::Callback onTap);

/// Whether a step is not done although the one that it follows is.
bool stepDue(int step, int after);
/// The first step that is due among pairs of a step and the one that it follows; 0 when none is.
int firstStepDue(std::initializer_list<std::pair<int, int>> steps);
