#include "LimitedTimeActivity/TierList.h"

#include "CData.h"
#include "LimitedTimeActivity/EventScreen.h"
#include "net/Requests.h"
#include "widgets/CustomPopTest.h"

namespace {

/// The tier's condition stands this far above the middle of its claim button.
constexpr float kConditionAboveButton = 50;

} // namespace

void TierListLayer::bind(eng::Binder& layout) {
    bindList(layout, "lingjiang_01", "lingjiang_02", "viewRec");
    layout.member("BG", shelf_);
    layout.member("uiNode", footer_);
    layout.member("ThrowingEggsW_1", title_);
    layout.member("ThrowingEggsW_3", period_);
    claimRow_.bind(layout, {"label_lq", "item%d", "lingjiang_lingqu", "jiangli_01_label1"}, this,
                   &TierListLayer::onClaimPressed);
}

void TierListLayer::start(const char* descriptionKey, int infoCommand) {
    listen(infoCommand, this, &TierListLayer::rec_info);
    shiftDown({shelf_, footer_});
    showList(descriptionKey, {.spacers = 0, .rowY = 0});
    sendAndWait(infoCommand);
}

void TierListLayer::onClaimPressed(eng::Button* button) {
    playClick();
    requestReward(button->tag());
}

void TierListLayer::rec_info(const Reply& reply) {
    CData::closeLoading();
    if (reply.ok()) {
        title_->setText(reply.data()["title"].asString());
        showActivityTime(period_, reply.data());
    }
    readTiers(reply.ok() ? reply.data() : JsonView());
    list()->reload();
}

void TierListLayer::fillTier(Row& row, int index, const std::string& condition, const RewardList& rewards,
                             bool claimable) {
    claimRow_.fill(row, {.title = condition,
                         .rewards = rewards,
                         .earned = claimable,
                         .key = index,
                         .titleAboveButton = kConditionAboveButton});
}

void TierListLayer::showClaimed() {
    showNotice(getConfigOfchinese("starReward"));
    list()->refresh();
}
