#include "LimitedTimeActivity/TierList.h"

#include "CData.h"
#include "LimitedTimeActivity/EventScreen.h"
#include "net/Requests.h"
#include "widgets/CustomPopTest.h"

void TierListLayer::bind(eng::Binder& layout) {
    bindList(layout, "lingjiang_01", "lingjiang_02", "viewRec");
    layout.member("BG", shelf_);
    layout.member("uiNode", footer_);
    layout.member("ThrowingEggsW_1", title_);
    layout.member("ThrowingEggsW_3", period_);
    layout.members("item%d", slots_);
    layout.member("label_lq", condition_);
    layout.member("lingjiang_lingqu", claim_);
    layout.member("jiangli_01_label1", claimCaption_);
    layout.member("claimedMark", claimedMark_);
}

void TierListLayer::start(const char* descriptionKey, int infoCommand) {
    listen(infoCommand, this, &TierListLayer::rec_info);
    shiftDown({shelf_, footer_});
    showList(descriptionKey, {.spacers = 0});
    sendAndWait(infoCommand);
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
                             TierState state) {
    row.background("ccbResources/out_ui/lingjiang_diban.png");
    addRewardIcons(row, slots_, rewards);
    row.label(condition_, condition);
    eng::Button* claim = row.button(claim_, [this, index] {
        playClick();
        requestReward(index);
    });
    claim->setEnabled(state == TierState::Claimable);
    row.label(claimCaption_, getConfigOfchinese("reward_rec"));
    if (state == TierState::Claimed)
        row.copy(claimedMark_);
}

void TierListLayer::showClaimed() {
    showNotice(getConfigOfchinese("starReward"));
    list()->refresh();
}
