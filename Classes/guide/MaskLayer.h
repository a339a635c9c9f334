#pragma once

#include "engine/scene/Layer.h"

namespace eng {
class Sprite;
}

/// The tutorial's touch mask. It draws nothing itself, waits for a tap in one rectangle (or, in two steps, a swipe),
/// and is decorated by its maker. After 30 seconds it offers a skip button, and any touch will do.
class MaskLayer : public eng::Layer {
public:
    /// The speech bubbles, from the tallest: Long, Third, Normal and Short.
    enum eDIALOG : int { NoDialog = 0, Long = 1, Normal = 2, Third = 3, Short = 4 };
    /// The pictures that pulse over what a step explains.
    enum eTIPBG : int { AttributeChart = 1, FriendSkill = 2, StageInfo = 3, PetAttribute = 4, PetInfo = 5 };
    /// The dialog type of the picture dialog's mask.
    static constexpr int kPictureDialog = 5;
    static constexpr int kTag = 2001;

    /// The caller adds the mask. `offset` is taken from a touch's y before it is tested against the rectangle. The
    /// callback runs at most once, and may be empty; make it with eng::weakCall. Without `swallow`, what lies below
    /// gets the touches too.
    static MaskLayer* createMaskLayer(eng::Rect rect, eng::Callback callback, float offset, bool swallow = true);

    /// The tapping finger, once a mask: from below when upright, else from the upper right. A point whose x equals its
    /// y stands for the rectangle's middle.
    void showFingerAni(bool upright, eng::Vec2 point = {});
    /// A bubble at the point with its speaker, and the step's text in a box whose middle is `textShift` away.
    void showGuideTip(int step, eng::Vec2 point, eng::Size box, eDIALOG kind, eng::Vec2 textShift,
                      float speakerShift = 0);
    /// An arrow, which at 0 degrees points down.
    void showArrowGuide(eng::Vec2 point, float degrees);
    void showArrowTipAni(eng::Vec2 point, eTIPBG picture);

    /// Places the skip button of a mask that has neither bubble nor finger.
    void setDialogType(int type) { dialogType_ = type; }
    void setClickRect(eng::Rect rect) { rect_ = rect; }
    [[nodiscard]] eng::Rect clickRect() const { return rect_; }
    void setCallback(eng::Callback callback) { callback_ = std::move(callback); }
    void SetTouchEventSwallow(bool swallow) { swallow_ = swallow; }

    /// Runs the callback and removes the mask.
    void click_callBack();

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;

private:
    void skipCurGuide();
    [[nodiscard]] eng::Vec2 skipPosition() const;

    eng::Rect rect_;
    eng::Callback callback_;
    eng::Ref<eng::Sprite> finger_;
    eng::Ref<eng::Sprite> bubble_;
    float offset_ = 0;
    int dialogType_ = NoDialog;
    bool swallow_ = true;
    bool skipShown_ = false;
};
