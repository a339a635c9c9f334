#pragma once

#include "haoyou/SocialRecords.h"
#include "widgets/ListScreen.h"

/// What the lists of both kinds of mail are: rows with the newest first, the counts, and the button to delete all.
class MailList : public ListScreen {
public:
    void bind(eng::Binder& layout) override;
    /// Shows the social service's mails as they are now, without scrolling.
    virtual void updataShow();

protected:
    /// Builds the list; for onLoaded().
    void showMails(const char* descriptionKey);
    /// By ascending id.
    [[nodiscard]] virtual std::vector<MailRef> mailsOfService() const = 0;
    /// Adds what only this kind of mail has to a row: at least a sender and a text, like the two templates.
    virtual void describe(Row& row, const mailObj& mail, const eng::Label* sender, const eng::Label* text) = 0;

    /// The mails shown that have an attachment to claim, by ascending id.
    [[nodiscard]] std::vector<int> claimableIds() const;

private:
    int rowCount() override { return static_cast<int>(mails_.size()); }
    void fillRow(Row& row, int index) override;

    void delAllMail();

    std::vector<MailRef> mails_;
    eng::Ref<eng::Node> icon_, unreadMark_, tabs_, emptyNote_;
    eng::Ref<eng::Label> sender_, text_, age_, count_;
    eng::Ref<eng::Button> view_, deleteAll_;
    eng::Ref<eng::Sprite> systemBadge_, friendBadge_;
};
