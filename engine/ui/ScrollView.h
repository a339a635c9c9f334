#pragma once

#include "engine/scene/Node.h"

namespace eng {

enum class Direction { Vertical, Horizontal };

/// A clipped viewport, the node's own size, onto a larger content node that the finger drags and flings. It takes its
/// own touches at priority 0; an owner that forwards them calls setTouchEnabled(false). It refuses those outside the
/// viewport.
class ScrollView : public Node {
public:
    explicit ScrollView(Size viewport = {}, Direction direction = Direction::Vertical);
    static ScrollView* create(Size viewport, Direction direction = Direction::Vertical) {
        return eng::create<ScrollView>(viewport, direction);
    }

    /// Add what scrolls to this.
    [[nodiscard]] Node* content() const { return content_; }
    [[nodiscard]] Size contentSize() const { return content_->size(); }
    void setContentSize(Size size) { content_->setSize(size); }
    [[nodiscard]] Direction direction() const { return direction_; }

    /// The content's lower left corner in the viewport: y is 0 when its bottom shows, and lowest when its top does.
    [[nodiscard]] Vec2 offset() const { return content_->position(); }
    /// Slides there over the seconds, or goes at once for 0. The offset is kept within its limits.
    void setOffset(Vec2 offset, float seconds = 0);
    /// Where the content rests with its top, or its left, at the viewport's; and with its far end at the viewport's.
    /// Content shorter than the viewport rests at the start.
    [[nodiscard]] virtual Vec2 startOffset() const;
    [[nodiscard]] virtual Vec2 endOffset() const;
    /// Scrolls by a distance towards the top or the left, as a wheel does.
    void scrollBack(float points);

    void setOnScrolled(Callback callback) { onScrolled_ = std::move(callback); }
    /// Whether the current or last touch became a drag.
    [[nodiscard]] bool wasDragged() const { return dragged_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    /// The offset has changed.
    virtual void scrolled() {}
    /// The current touch has just become a drag.
    virtual void dragBegan() {}
    [[nodiscard]] bool isTracking(const Touch& touch) const { return touchId_ == touch.id; }
    [[nodiscard]] bool isBeingTouched() const { return touchId_ >= 0; }
    [[nodiscard]] float along(Vec2 vector) const { return direction_ == Direction::Vertical ? vector.y : vector.x; }
    [[nodiscard]] Vec2 onAxis(float value) const {
        return direction_ == Direction::Vertical ? Vec2(0, value) : Vec2(value, 0);
    }

private:
    [[nodiscard]] float clamped(float position) const;
    void moveContent(float position);
    void measureSpeed(float seconds);
    void glide(float seconds);
    void stopMoving();

    Ref<Node> content_;
    Direction direction_;
    Callback onScrolled_;
    int touchId_ = -1;
    float fingerAt_ = 0;
    float movedThisTick_ = 0;
    float speed_ = 0;
    bool dragged_ = false;
};

} // namespace eng
