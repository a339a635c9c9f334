/*
 * Declares the list and the reader for friend mail, each a thin layer over the base class that
 * system mail uses too.
 */
#pragma once

#include "mail/MailList.h"
#include "mail/MailReader.h"

/// The mails that other players have written.
class mailFriendLayer : public MailList {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/mail_friend1.ccbi", "youjian_01"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    // Must come by ascending id, as the base requires; the service's order is passed on unchanged.
    [[nodiscard]] std::vector<MailRef> mailsOfService() const override;
    void describe(Row& row, const mailObj& mail, const eng::Label* sender, const eng::Label* text) override;

    void sysMail();
};
using mailFriendLoader = eng::LoaderOf<mailFriendLayer>;
using mailFriend = ScreenHost<mailFriendLayer>;

// Reads one friend mail; unlike the base, it closes itself when the mail is deleted.
class mailFriendReadLayer : public MailReader {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/mail_friend2.ccbi", "youjian_02"};

    void onLoaded() override;

private:
    /// Closes without waiting for the reply.
    void sendDelMail() override;
};
using mailFriendReadLoader = eng::LoaderOf<mailFriendReadLayer>;
using mailFriendRead = ScreenHost<mailFriendReadLayer>;
