/*
 * Shows one achievement's title, description and points until its button closes it.
 */
#include "achievement/AchievementCnt.h"

namespace {

constexpr int kTouchPriority = -130;

} // namespace

void AchievementCnt_Layer::bind(eng::Binder& layout) {
    layout.member("label_title", title_);
    layout.member("label_content", content_);
    layout.member("label_acpoint", points_);
    layout.member("sure1", close_);
}

void AchievementCnt_Layer::onLoaded() {
    takeTouches(kTouchPriority);
    close_->takeTouches(kTouchPriority);
    close_->onTap(this, &AchievementCnt_Layer::close);
    shiftDown({this}, 0.5F);
}

// Writes to the labels that bind() connects, so the popup has to be created before this is called,
// as the achievement list does.
void AchievementCnt_Layer::setHelpCnt(const std::string& title, const std::string& content, int points) {
    title_->setText(title);
    content_->setText(content);
    points_->setNumber(points);
}

void AchievementCnt_Layer::close() {
    playClick();
    closeScreen(this);
}
