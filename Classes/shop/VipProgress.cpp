/*
 * Turns the player's VIP level and the crystals bought into a level, a sentence, a pair of numbers
 * and a bar. One threshold serves the last three, so they agree. Nothing is cached: show() has to
 * run again after the player's data has changed.
 */
#include "shop/VipProgress.h"

#include "CData.h"
#include "net/ReplyLimits.h"

namespace {

constexpr int kTopLevel = 10;

/// The crystals bought that reach the next level, or else this one. With neither in the table there is nothing to
/// reach.
int thresholdAfter(int level, int paid) {
    // The check keeps level + 1 from overflowing.
    const tb_vip_package_config* next = level < INT_MAX ? gameData().getConfigOfVIPPackage(level + 1) : nullptr;
    const tb_vip_package_config* row = next ? next : gameData().getConfigOfVIPPackage(level);
    return row ? row->gold : paid;
}

std::string describe(int level, int paid, int threshold) {
    if (level == 0)
        return getConfigOfchinese("vipFristDec");
    // Widened to 64 bits before the subtraction. With 120 of 500 paid, the text gets 380.
    if (level > 0 && level < kTopLevel)
        return doChinese("vipDec1", std::int64_t{threshold} - paid, level + 1);
    return doChinese("vipDec2", threshold, level);
}

} // namespace

void VipProgress::bind(eng::Binder& layout) {
    layout.member("vipLevel", level_);
    layout.member("vipDec", description_);
    layout.member("vipNum", numbers_);
    layout.member("vipBar", bar_);
}

void VipProgress::show() const {
    const int level = gameData().playerRecord.vipleval;
    const int paid = readAmount(gameData().getVipInfo()["gold"]);
    const int threshold = thresholdAfter(level, paid);
    level_->setText(formatText("VIP%d", level));
    description_->setText(describe(level, paid, threshold));
    numbers_->setText(formatText("%d/%d", paid, threshold));
    // An amount at or above the threshold fills the bar without a division, also when both are 0.
    bar_->setScale(paid < threshold ? static_cast<float>(static_cast<double>(paid) / threshold) : 1, bar_->scaleY());
}
