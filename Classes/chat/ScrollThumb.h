#pragma once

#include "engine/ui/ScrollView.h"

/// Makes a node the thumb of a vertical scroll view: it shows what part is in view, and can be dragged. The place and
/// height that the node has at first are its track.
class ScrollThumb {
public:
    /// Both nodes must outlive the thumb, which must be anchored at its middle.
    void attach(eng::Node* thumb, eng::ScrollView* view);

    /// Fits the thumb to the view's content and offset.
    void fit();
    /// Goes with a view that has scrolled by itself, as it glides on, by as much of its travel as the view has of what
    /// it hides. Not while a finger moves the thumb or the view.
    void follow();

    /// Whether the touch has taken hold of the thumb.
    bool grab(const eng::Touch& touch);
    void drag(const eng::Touch& touch);
    /// A finger has taken hold of the view.
    void holdView() { viewHeld_ = true; }
    /// The finger that drags the view moves the thumb the other way, by as much of its travel as the move is of what
    /// the view hides. So it keeps pace with the finger from the first point, where the view waits to tell a drag.
    void dragView(const eng::Touch& touch);
    void release() { held_ = viewHeld_ = false; }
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
    /// The view's offset when the thumb last heard of it.
    float lastOffset_ = 0;
    bool held_ = false;
    bool viewHeld_ = false;
};
