#pragma once

#include "PlayerMgr.h"
#include "widgets/Screen.h"

/// The host of a screen that is one animation, which no touch can skip or get through. It plays the timeline "effect"
/// of its layer with the sound `Content::kSound`, and calls effectCompleted() at the end:
///
///     class qh_effect : public TimelineEffect<qh_effectLayer, qh_effect> {
///         void effectCompleted() override { hub().openQianghuaAti(); }
///     };
template <class Content, class Self>
class TimelineEffect : public ScreenHost<Content, Self> {
public:
    bool init() override {
        if (!this->load(Content::kLayout))
            return false;
        this->takeTouches(priority::kScreen);
        this->layer()->play("effect", [this] { effectCompleted(); });
        PlayerMgr::GetInstance()->setSoundEffect(Content::kSound);
        return true;
    }

private:
    /// May close the screen.
    virtual void effectCompleted() = 0;
};
