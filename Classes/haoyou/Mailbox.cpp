/*
 * Keeps the player's mails and brings the open mail screens up to date as replies arrive. The list
 * reply fills a folder for system mails and one for friends' mails, while opened mails are kept
 * with their content in a separate cache. Handlers change these records first, then redraw or
 * reopen the screens, and those that alter the folders finish by calling the hub's shejiao_cishu.
 */
#include "haoyou/Mailbox.h"

#include "CData.h"
#include "net/Requests.h"
#include "widgets/CustomPopTest.h"
#include "widgets/Rewards.h"
#include "zhujiemian/zhujiemian.h"

// A layer may still exist after it has left the hub's tree, so both conditions are checked.
bool Mailbox::View::isOpen() const {
    return layer && hub().encloses(layer);
}

void Mailbox::View::refresh() const {
    if (isOpen())
        redraw();
}

// Removes the parent rather than the layer, so that the node which holds the layer goes with it.
void Mailbox::View::close() const {
    if (isOpen())
        layer->parent()->removeFromParent();
}

bool Mailbox::init() {
    listen(cmd::kMailList, this, &Mailbox::rec_501);
    listen(cmd::kSendMail, this, &Mailbox::rec_502);
    listen(cmd::kReadMail, this, &Mailbox::rec_505);
    listen(cmd::kDeleteMail, this, &Mailbox::rec_delMail);
    listen(cmd::kClaimMail, this, &Mailbox::rec_recMailItem);
    // Comes after the listeners, so that the reply finds one.
    send_501();
    return true;
}

std::vector<MailRef> Mailbox::listOf(const Mails& mails) {
    std::vector<MailRef> list;
    for (const auto& [id, mail] : mails)
        list.push_back(mail);
    return list;
}

// A mail that has been read still counts while its attachment is unclaimed.
int Mailbox::unreadOf(const Mails& mails) {
    return static_cast<int>(
        std::ranges::count_if(mails, [](const auto& entry) { return entry.second->needsAttention(); }));
}

void Mailbox::send_501() {
    sendRequest(cmd::kMailList);
}

void Mailbox::send_502(const std::string& receiver, const std::string& title, const std::string& content) {
    sendAndWait(cmd::kSendMail, {{"pname", receiver}, {"title", title}, {"content", content}});
}

void Mailbox::send_delMail(const std::vector<int>& ids) {
    sendRequest(cmd::kDeleteMail, {{"mailList", jsonArray(ids)}});
}

void Mailbox::send_recMailItem(const std::vector<int>& ids) {
    sendRequest(cmd::kClaimMail, {{"mailList", jsonArray(ids)}});
}

void Mailbox::send_505(int id) {
    if (readCache_.contains(id))
        openReader(readCache_.at(id));
    else
        sendRequest(cmd::kReadMail, {{"mailID", id}});
}

// Both readers are closed, since the previous mail may be of the other kind. The new mail is set
// before the hub opens a reader, so that getMailContent already returns it.
void Mailbox::openReader(MailRef mail) {
    systemReader_.close();
    friendReader_.close();
    mailContent_ = std::move(mail);
    if (mailContent_->isSystemMail())
        hub().openReadSysMail();
    else
        hub().openReadFriendMail();
}

void Mailbox::rec_501(const Reply& reply) {
    for (const JsonView& entry : reply.data()) {
        const auto mail = std::make_shared<mailObj>(mailObj::fromListEntry(entry));
        folderOf(*mail)[mail->id] = mail;
        // The reply to a claim may have been lost with the connection.
        if (readCache_.contains(mail->id))
            readCache_.at(mail->id)->isReceive = mail->isReceive;
    }
    systemList_.refresh();
    systemReader_.refresh();
    friendList_.refresh();
    hub().shejiao_cishu();
}

void Mailbox::rec_502(const Reply& reply) {
    // Comes before the check for a refusal, so that the wait begun by send_502 ends either way.
    CData::closeLoading();
    if (reply.refused()) {
        showRefusal(reply);
        return;
    }
    showNotice(getConfigOfchinese("sendMailSuccess"));
    hub().openHaoyou();
}

void Mailbox::rec_505(const Reply& reply) {
    if (reply.refused() || !reply.data().isObject())
        return;
    const auto mail = std::make_shared<mailObj>(mailObj::fromContent(reply.data()));
    // The list's record is a different object from the one just read, and it is the one that the
    // unread count looks at.
    if (Mails& folder = folderOf(*mail); folder.contains(mail->id))
        folder.at(mail->id)->isReaded = true;
    readCache_.emplace(mail->id, mail);
    systemList_.refresh();
    friendList_.refresh();
    openReader(mail);
    hub().shejiao_cishu();
}

void Mailbox::rec_delMail(const Reply& reply) {
    if (!reply.ok())
        return;
    systemReader_.close();
    friendReader_.close();
    for (const int id : reply["delMailList"].asInts()) {
        systemMails_.erase(id);
        friendMails_.erase(id);
    }
    // An open list is opened anew here, not just redrawn as after the other replies.
    if (systemList_.isOpen())
        hub().openSysMail();
    if (friendList_.isOpen())
        hub().openFriendMail();
    hub().shejiao_cishu();
}

void Mailbox::rec_recMailItem(const Reply& reply) {
    if (!reply.ok())
        return;
    const auto markClaimed = [](mailObj& mail) { mail.isReceive = mail.isReaded = true; };
    for (const int id : reply["recMailList"].asInts()) {
        // The folder and the cache hold separate objects for the same id, so both are marked.
        for (const Mails* mails : {&systemMails_, &readCache_}) {
            if (mails->contains(id))
                markClaimed(*mails->at(id));
        }
        // The mail being read may be yet another object, as emplace in rec_505 keeps an entry that
        // is already cached.
        if (mailContent_ && mailContent_->id == id)
            markClaimed(*mailContent_);
    }
    systemList_.refresh();
    systemReader_.refresh();
    hub().shejiao_cishu();
    showRewardBox(reply["itemInfo"]);
}
