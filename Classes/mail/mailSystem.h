#pragma once

#include "mail/MailList.h"
#include "mail/MailReader.h"
#include "widgets/heroItem.h"

/// The system mails, whose attachments can be claimed one by one or all at once.
class mailSystemLayer : public MailList {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/mail_system1.ccbi", "youjian_01"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;
    void updataShow() override;

private:
    [[nodiscard]] std::vector<MailRef> mailsOfService() const override;
    void describe(Row& row, const mailObj& mail, const eng::Label* sender, const eng::Label* text) override;

    void friendMail();
    void reachAllMail();

    eng::Ref<eng::Node> attachmentMark_;
    eng::Ref<eng::Button> claim_, claimAll_;
};
using mailSystemLoader = eng::LoaderOf<mailSystemLayer>;
using mailSystem = ScreenHost<mailSystemLayer>;

/// One system mail, with the first four things of its attachment.
class mailSystemReadLayer : public MailReader {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/mail_system2.ccbi", "youjian_02"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;
    /// Shows the attachment, or takes it away once it has been claimed.
    void updataShow();

private:
    void recMailitem();

    std::array<eng::Ref<eng::Node>, 4> slots_;
    std::vector<heroItem*> icons_;
    eng::Ref<eng::Button> claim_;
};
using mailSystemReadLoader = eng::LoaderOf<mailSystemReadLayer>;
using mailSystemRead = ScreenHost<mailSystemReadLayer>;
