#include "lingqujiangli/ClaimRow.h"

#include "TextLookup.h"

RewardList rewardsOf(const rewardDataObj* row) {
    if (!row)
        return {};
    return RewardList()
        .currencies(row->tili, row->money, row->gold, row->point)
        .arrays(row->pet, row->stuff, row->tickets);
}

void ClaimRow::fill(Row& row, const Offer& offer) const {
    row.background(offer.background);
    eng::Label* title = row.label(title_, offer.title);
    if (offer.titleAnchor)
        title->setAnchor(*offer.titleAnchor);
    addRewardIcons(row, slots_, offer.rewards, offer.strip);

    eng::Button* button = row.button(button_, {});
    button->setHandler(claim_);
    button->setTag(offer.key);
    button->setEnabled(offer.earned && !offer.taken);
    row.label(caption_, getConfigOfchinese(offer.taken || offer.toldTaken ? "takedAward" : "reward_rec"));
}
