/*
 * Supplies what system mail adds to the common list and reader: attachments and the ways to claim
 * them. Claims for one mail and for all go out as the same request with a list of ids. Nothing is
 * marked as claimed here; the buttons and icons follow the mail's state whenever updataShow()
 * runs.
 */
#include "mail/mailSystem.h"

#include "haoyou/shejiaoManager.h"
#include "widgets/Rewards.h"
#include "zhujiemian/zhujiemian.h"

namespace {

void reachMailItem(int id) {
    playClick();
    Mailbox::send_recMailItem({id});
}

// The order matters to the reader, which has four slots for the first things of the list:
// currencies come ahead of pets.
RewardList attachmentOf(const mailObj& mail) {
    return RewardList()
        .currency(RewardItem::Coins, mail.money)
        .currency(RewardItem::Crystals, mail.gold)
        .currency(RewardItem::FriendPoints, mail.point)
        .currency(RewardItem::Stamina, mail.energy)
        .arrays(mail.petIdList, {}, {});
}

} // namespace

void mailSystemLayer::bind(eng::Binder& layout) {
    MailList::bind(layout);
    layout.member("fujian", attachmentMark_);
    layout.member("lingqu", claim_);
    // The same button is bound twice: here to enable or disable it, below for its tap.
    layout.member("reachAllMail", claimAll_);
    layout.button("friendMail", this, &mailSystemLayer::friendMail);
    layout.button("reachAllMail", this, &mailSystemLayer::reachAllMail);
}

void mailSystemLayer::onLoaded() {
    shejiaoManager::getShejiaoData()->setMailSystemLayer(this);
    showMails("mail_system");
}

void mailSystemLayer::updataShow() {
    MailList::updataShow();
    // Follows the base call, because claimableIds() looks at the mails that the base has just
    // renewed.
    claimAll_->setEnabled(!claimableIds().empty());
}

std::vector<MailRef> mailSystemLayer::mailsOfService() const {
    return shejiaoManager::getShejiaoData()->getSysMailVect();
}

void mailSystemLayer::describe(Row& row, const mailObj& mail, const eng::Label* sender, const eng::Label* text) {
    row.copy(sender);
    row.label(text, shownText(mail));
    // The tap comes long after this call, so the handler keeps a copy of the id and no reference
    // to the mail.
    row.button(claim_, [id = mail.id] { reachMailItem(id); })->setEnabled(mail.hasUnclaimedAttachment());
    if (mail.hasUnclaimedAttachment())
        row.sprite(attachmentMark_, "ccbResources/out_ui/fujian.png");
}

void mailSystemLayer::friendMail() {
    playClick();
    hub().openFriendMail();
}

void mailSystemLayer::reachAllMail() {
    playClick();
    if (const std::vector<int> ids = claimableIds(); !ids.empty())
        Mailbox::send_recMailItem(ids);
}

void mailSystemReadLayer::bind(eng::Binder& layout) {
    MailReader::bind(layout);
    layout.members("youjian02_fujian%02d", slots_);
    layout.member("lingqu_menu", claim_);
    layout.button("lingqu", this, &mailSystemReadLayer::recMailitem);
}

void mailSystemReadLayer::onLoaded() {
    MailReader::onLoaded();
    shejiaoManager::getShejiaoData()->setMailSystemReadLayer(this);
    updataShow();
}

void mailSystemReadLayer::updataShow() {
    // The member is emptied before the old icons go, so a later run cannot touch a removed icon
    // through its raw pointer.
    for (heroItem* icon : std::exchange(icons_, {}))
        icon->removeFromParent();
    claim_->setEnabled(mail().hasUnclaimedAttachment());
    if (mail().hasUnclaimedAttachment())
        icons_ = addRewardIcons(slots_, attachmentOf(mail()));
}

void mailSystemReadLayer::recMailitem() {
    reachMailItem(mail().id);
}
