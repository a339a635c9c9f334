#pragma once

#include "engine/scene/Node.h"
#include "haoyou/SocialRecords.h"
#include "net/Message.h"

#include <map>

/// The mail half of the social service.
class Mailbox : public eng::Object {
public:
    static void send_501();
    /// The reply tells of the success and opens the friend list.
    static void send_502(const std::string& receiver, const std::string& title, const std::string& content);
    static void send_delMail(const std::vector<int>& ids);
    /// Claims attachments.
    static void send_recMailItem(const std::vector<int>& ids);
    /// Opens a mail's reader: at once when the mail has been read in this run, else with the reply.
    void send_505(int id);

    /// The mail being read; null until one is opened.
    [[nodiscard]] MailRef getMailContent() const { return mailContent_; }
    /// By ascending id.
    [[nodiscard]] std::vector<MailRef> getSysMailVect() const { return listOf(systemMails_); }
    [[nodiscard]] std::vector<MailRef> getFriendMailVect() const { return listOf(friendMails_); }
    [[nodiscard]] int getUnReadSysMailCount() const { return unreadOf(systemMails_); }
    [[nodiscard]] int getUnReadFriendMailCount() const { return unreadOf(friendMails_); }

    /// @name The mail screens
    /// A layer signs on when it has loaded, and need not sign off. Its public `updataShow` is called after a change.
    ///@{
    template <class Layer>
    void setMailSystemLayer(Layer* layer) {
        systemList_ = {layer, eng::weakCall(layer, &Layer::updataShow)};
    }
    template <class Layer>
    void setMailSystemReadLayer(Layer* layer) {
        systemReader_ = {layer, eng::weakCall(layer, &Layer::updataShow)};
    }
    template <class Layer>
    void setMailFriendLayer(Layer* layer) {
        friendList_ = {layer, eng::weakCall(layer, &Layer::updataShow)};
    }
    /// This reader is only ever closed.
    void setMailFriendReadLayer(eng::Node* layer) { friendReader_ = {layer, {}}; }
    ///@}

protected:
    bool init() override;

private:
    using Mails = std::map<int, MailRef>;
    struct View {
        eng::Weak<eng::Node> layer;
        eng::Callback redraw;

        [[nodiscard]] bool isOpen() const;
        void refresh() const;
        void close() const;
    };

    static std::vector<MailRef> listOf(const Mails& mails);
    static int unreadOf(const Mails& mails);
    Mails& folderOf(const mailObj& mail) { return mail.isSystemMail() ? systemMails_ : friendMails_; }
    void openReader(MailRef mail);

    void rec_501(const Reply& reply);
    void rec_502(const Reply& reply);
    void rec_505(const Reply& reply);
    void rec_delMail(const Reply& reply);
    void rec_recMailItem(const Reply& reply);

    Mails systemMails_, friendMails_, readCache_;
    MailRef mailContent_;
    View systemList_, systemReader_, friendList_, friendReader_;
};
