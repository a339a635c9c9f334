/*
 * Links a thumb and a scroll view in both directions: fit places the thumb from the view's offset,
 * drag sets the offset from the thumb, and dragView shifts the thumb alone.
 */
#include "chat/ScrollThumb.h"

namespace {

constexpr float kSmallestShare = 0.25F;
/// Within this share of its way from an end, the thumb counts as being there.
constexpr float kSnap = 0.01F;

} // namespace

void ScrollThumb::attach(eng::Node* thumb, eng::ScrollView* view) {
    thumb_ = thumb;
    view_ = view;
    track_ = thumb->bounds();
    fullScale_ = thumb->scaleY();
}

void ScrollThumb::fit() {
    const float content = view_->contentSize().height;
    const float hidden = content - view_->height();
    // The scale is set before the position, which depends on the thumb's new height. A view of 250
    // over content of 500 halves the thumb; over 2000 the share of 0.125 is raised to 0.25.
    thumb_->setScaleY(hidden > 0 ? fullScale_ * std::max(view_->height() / content, kSmallestShare) : fullScale_);
    // With 750 hidden, an offset of -750 gives 0, the top, and an offset of 0 gives 1, the bottom.
    const float progress = hidden > 0 ? std::clamp(1 + view_->offset().y / hidden, 0.F, 1.F) : 0;
    thumb_->setY(highestY() - progress * travel());
}

bool ScrollThumb::grab(const eng::Touch& touch) {
    return held_ = thumb_->isHit(touch.location);
}

void ScrollThumb::drag(const eng::Touch& touch) {
    if (view_->contentSize().height <= view_->height() || travel() <= 0)
        return;
    thumb_->setY(std::clamp(thumb_->y() + touch.delta().y, highestY() - travel(), highestY()));
    float progress = (highestY() - thumb_->y()) / travel();
    if (progress < kSnap || progress > 1 - kSnap)
        progress = std::round(progress);
    view_->setOffset({0, eng::mix(view_->startOffset().y, view_->endOffset().y, progress)});
}

void ScrollThumb::dragView(const eng::Touch& touch) {
    const float hidden = view_->contentSize().height - view_->height();
    if (hidden > 0)
        moveBy(touch.delta().y / hidden);
}
