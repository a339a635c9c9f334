#pragma once

#include "guide/MaskLayer.h"

/// A tutorial dialog that any touch closes, and that keeps that touch from what lies below. Fill a new one once.
/// `onClosed` runs at most once, and may be empty.
class GuideOverlay : public eng::Layer {
public:
    GuideOverlay();
    bool onTouchBegan(const eng::Touch& touch) override;

protected:
    void addText(const std::string& dialogKey, eng::Vec2 position, eng::Size box);
    /// Adds the pulsing hand, and the mask that offers the skip button.
    void awaitTap(eng::Vec2 hand, int dialogType, eng::Callback onClosed);

private:
    void close();

    eng::Callback onClosed_;
};

/// The guide with a speech bubble.
class GuideDialog : public GuideOverlay {
public:
    static GuideDialog* create() { return eng::create<GuideDialog>(); }

    void showSkewUI(const std::string& dialogKey, MaskLayer::eDIALOG kind, eng::Callback onClosed, eng::Vec2 shift,
                    eng::Vec2 textShift);
    void showUI(const std::string& dialogKey, eng::Callback onClosed);
    void showSmallUI(const std::string& dialogKey, eng::Callback onClosed);

private:
    void addBubble(MaskLayer::eDIALOG kind, eng::Vec2 position);
};

/// The guide with a framed picture and a text above it.
class GuidePicture : public GuideOverlay {
public:
    static GuidePicture* create() { return eng::create<GuidePicture>(); }

    void showUI(const std::string& pictureName, const std::string& dialogKey, eng::Callback onClosed);
};
