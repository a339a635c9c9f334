/*
 * Draws the month's sign-in days as a grid measured from the template. The distances between the
 * first frame and its right and lower neighbours give the pitch, and show rebuilds every cell from
 * the reward counters, so it must follow bind and be called again after a claim.
 */
#include "lingqujiangli/SignInCalendar.h"

#include "base/Format.h"
#include "lingqujiangli/ClaimRow.h"
#include "widgets/Digits.h"

namespace {

// From back to front: the lit frame, the number and icon, then the stamp.
enum : int { kLitZ, kContentsZ, kStampZ };

constexpr eng::Vec2 kNumberShift{5, 0};
constexpr float kNumberScale = 0.8F;
constexpr eng::Vec2 kIconCorner{0, 20};
constexpr float kIconScale = 0.5F;

/// A day has room for one icon, which shows the last of its rewards. Null when the table lacks the day.
heroItem* getRewardItem(int day) {
    const rewardDataObj* row = rewards().getAwardObj(RewardType::MonthlySignIn, day);
    if (!row)
        return nullptr;
    heroItem* icon = heroItem::create();
    // A table row without gifts still yields an icon, which counts as a reward in makeDay.
    if (const RewardList gifts = rewardsOf(row); !gifts.items().empty())
        showRewardItem(icon, gifts.items().back());
    icon->setAnchor({0, 1});
    icon->setScale(kIconScale);
    return icon;
}

} // namespace

void SignInCalendar::bind(eng::Binder& layout) {
    layout.member("kuang1", first_);
    layout.member("kuang2", right_);
    layout.member("kuang3", below_);
    layout.member("label_01", number_);
}

void SignInCalendar::show(double lastSigned) {
    if (days_)
        days_->removeFromParent();
    days_ = eng::Node::create();
    const int received = rewards().monthLogin;
    const float across = std::abs(right_->x() - first_->x());
    const float down = std::abs(first_->y() - below_->y());
    for (int day = 1; day <= kDays; ++day) {
        // Day 8 gives div(7, 5), so row 1 and column 2: two steps across and one down.
        const auto [row, column] = std::div(day - 1, kColumns);
        const eng::Vec2 shift{static_cast<float>(column) * across, static_cast<float>(-row) * down};
        // With 3 received and lastSigned at 5, days 4 and 5 are lit.
        days_->addAt(makeDay(day, received < day && day <= lastSigned), first_->position() + shift);
    }
    if (eng::Node* board = first_->parent())
        board->addChild(days_);
}

eng::Node* SignInCalendar::makeDay(int day, bool lit) const {
    eng::Node* cell = eng::Node::create();
    auto* number = plainDigits(formatText("%02d", day));
    number->setAnchor(number_->anchor());
    number->setScale(kNumberScale);
    number->setColor(lit ? eng::kWhite : number_->color());
    // The cell stands at first_, so the number's place is taken relative to it.
    cell->addAt(number, number_->position() - first_->position() + kNumberShift, kContentsZ);

    const bool hasReward = cell->addAt(getRewardItem(day), kIconCorner, kContentsZ) != nullptr;
    if (lit)
        addMark(cell, "ccbResources/out_ui/qiandao.png", kLitZ);
    // A day with an icon is stamped by monthLogin, one without by totalsignDay.
    if (hasReward ? day <= rewards().monthLogin : day <= rewards().totalsignDay)
        addMark(cell, "ccbResources/out_ui/qiandao_lingqu.png", kStampZ);
    return cell;
}

void SignInCalendar::addMark(eng::Node* cell, const char* picture, int z) const {
    cell->addChild(spriteLike(first_, picture, first_->position()), z);
}
