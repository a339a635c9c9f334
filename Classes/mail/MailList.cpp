/*
 * Shows a mailbox as a list, with badges for unread mail and a button that deletes everything.
 * showMails calls updataShow to fetch the mails and set the header, and then builds the list,
 * which has fillRow dress its rows from mails_. Viewing and deleting go out as requests to the
 * mail service; mails_ itself changes when updataShow reads it again.
 */
#include "mail/MailList.h"

#include "haoyou/PlayerRow.h"
#include "haoyou/shejiaoManager.h"
#include "haoyou/shejiao_main.h"
#include "mail/MailReader.h"
#include "widgets/CountBadge.h"
#include "widgets/TimeText.h"

namespace {

void checkMail(int id) {
    playClick();
    shejiaoManager::getShejiaoData()->send_505(id);
}

} // namespace

void MailList::bind(eng::Binder& layout) {
    bindList(layout, "background_01", "background_02");
    layout.member("youjianicon_01", icon_);
    layout.member("new01", unreadMark_);
    layout.member("label_id", sender_);
    layout.member("label_name01", text_);
    layout.member("label_shijian01", age_);
    layout.member("chakan", view_);
    layout.member("delAllMail", deleteAll_);
    layout.member("count", count_);
    layout.member("count1", systemBadge_);
    layout.member("count2", friendBadge_);
    layout.member("tabs", tabs_);
    layout.member("emptyNote", emptyNote_);
    layout.button("fanhui", this, backToSocialHub);
    layout.button("delAllMail", this, &MailList::delAllMail);
}

void MailList::showMails(const char* descriptionKey) {
    updataShow();
    showList(descriptionKey, {.spacers = 2, .slideIn = true, .rowY = 0});
    list()->cutOffAbove(tabs_->y());
}

void MailList::updataShow() {
    const Mailbox* mailbox = shejiaoManager::getShejiaoData();
    mails_ = mailsOfService();
    count_->setNumber(rowCount());
    deleteAll_->setEnabled(!mails_.empty());
    emptyNote_->setVisible(mails_.empty());
    showCount(systemBadge_, mailbox->getUnReadSysMailCount());
    showCount(friendBadge_, mailbox->getUnReadFriendMailCount());
    // On the first call, from showMails, there is no list yet; later calls have to refresh the one
    // that exists.
    if (list())
        list()->refresh();
}

void MailList::fillRow(Row& row, int index) {
    // Rows run backwards through mails_: of 5 mails, row 0 shows the one at index 4 and row 4 the
    // one at index 0.
    const mailObj& mail = *mails_.at(mails_.size() - 1 - index);
    row.background(kSocialRowPicture);
    row.sprite(icon_, "ccbResources/out_ui/mail_icon.png");
    if (!mail.isReaded)
        row.sprite(unreadMark_, "ccbResources/out_ui/new.png");
    row.label(age_, mailAgeText(mail.sendTime));
    // Keeps the id rather than the mail, since updataShow may have replaced mails_ by the time of
    // the tap.
    row.button(view_, [id = mail.id] { checkMail(id); });
    describe(row, mail, sender_, text_);
    // Whatever their templates say, the pieces stand on their lower left corner; the buttons, in their menu, do not.
    for (eng::Node* piece : row.node()->children())
        if (!piece->name().empty() && !dynamic_cast<eng::Button*>(piece))
            piece->setAnchor({0, 0});
}

// Friends' mails are left out, as are system mails with nothing left to claim. An empty result
// tells delAllMail that no attachment would be lost.
std::vector<int> MailList::claimableIds() const {
    std::vector<int> ids;
    for (const MailRef& mail : mails_) {
        if (mail->isSystemMail() && mail->hasUnclaimedAttachment())
            ids.push_back(mail->id);
    }
    return ids;
}

void MailList::delAllMail() {
    playClick();
    // Only those that were there when the player was asked: another may arrive while the box is open.
    std::vector<int> ids;
    for (const MailRef& mail : mails_)
        ids.push_back(mail->id);
    // The box answers after this method has returned, so the callback carries its own copy of the
    // ids.
    askToDeleteMail("deleteMail_onekey_no", !claimableIds().empty(), [ids] { Mailbox::send_delMail(ids); });
}
