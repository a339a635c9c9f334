#pragma once

#include "engine/ui/ScrollView.h"

/// Makes a node the thumb of a vertical scroll view: it shows what part is in view, and can be dragged. The place and
/// height that the node has at first are its track.
class ScrollThumb {
public:
    /// Both nodes must outlive the thumb, which must be anchored at its middle.
    void attach(eng::Node* thumb, eng::ScrollView* view);

    /// Fits the thumb to the view's content and offset. Only this, a drag of the thumb and a finger on the view move
    /// the thumb: while the view glides on by itself, the thumb stays where the finger left it.
    void fit();

    /// Whether the touch has taken hold of the thumb.
    bool grab(const eng::Touch& touch);
    void drag(const eng::Touch& touch);
    /// The finger that drags the view moves the thumb the other way, by as much of its travel as the move is of what
    /// the view hides. So it keeps pace with the finger from the first point, where the view waits to tell a drag.
    void dragView(const eng::Touch& touch);
    void release() { held_ = false; }
    [[nodiscard]] bool isHeld() const { return held_; }

private:
    /// How far the thumb can move; 0 while all of the content is in view.
    [[nodiscard]] float travel() const { return track_.height - thumb_->bounds().height; }
    [[nodiscard]] float highestY() const { return track_.maxY() - thumb_->bounds().height / 2; }
    /// By so much of the way that the view can scroll.
    void moveBy(float share) {
        thumb_->setY(std::clamp(thumb_->y() - share * travel(), highestY() - travel(), highestY()));
    }

    eng::Node* thumb_ = nullptr;
    eng::ScrollView* view_ = nullptr;
    eng::Rect track_;
    float fullScale_ = 1;
    bool held_ = false;
};
