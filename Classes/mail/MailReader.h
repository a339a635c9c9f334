#pragma once

#include "haoyou/SocialRecords.h"
#include "widgets/Screen.h"

/// What the readers of both kinds of mail are: the text of the mail being read, over its list, to close or to delete.
class MailReader : public eng::Layer {
public:
    MailReader();
    void bind(eng::Binder& layout) override;
    void onLoaded() override;

protected:
    [[nodiscard]] const mailObj& mail() const { return *mail_; }
    virtual void sendDelMail();

private:
    void closeForm();
    void delMain();

    MailRef mail_;
    eng::Ref<eng::Node> panel_;
    eng::Ref<eng::Label> text_;
};

/// A mail's content; for a system mail with a title, the text of which that is the key.
std::string shownText(const mailObj& mail);

/// Asks the question of that key, or says that nothing can be deleted while it holds an unclaimed attachment.
void askToDeleteMail(const char* questionKey, bool holdsAttachment, eng::Callback onOk);
