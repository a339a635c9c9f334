/*
 * Turns reward table rows into icons and a claim button. A screen describes its row in an Offer,
 * for which rewardsOf can supply the rewards, and fill lays it out with the members that bind took
 * from the template.
 */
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
    eng::Label* title = offer.titleAboveButton ? labelLike(title_, offer.title) : row.label(title_, offer.title);
    if (offer.titleAnchor)
        title->setAnchor(*offer.titleAnchor);
    addRewardIcons(row, slots_, offer.rewards, offer.strip);

    eng::Button* button = row.button(button_, {});
    button->setHandler(claim_);
    button->setTag(offer.key);
    // toldTaken changes only the caption; the button follows earned and taken.
    button->setEnabled(offer.earned && !offer.taken);
    if (offer.titleAboveButton) {
        title->setName(title_->name());
        button->addChild(title);
        // In the button's own coordinates: a height of 60 and an offset of 40 put the title at 70.
        title->setPosition({button->width() / 2, button->height() / 2 + *offer.titleAboveButton});
    }
    if (offer.taken || offer.toldTaken)
        row.label(caption_, getConfigOfchinese("takedAward"));
    else if (offer.untakenKey)
        row.label(caption_, getConfigOfchinese(offer.untakenKey));
    else
        row.label(caption_, caption_->text());
}
