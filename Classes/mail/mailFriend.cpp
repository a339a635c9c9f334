/*
 * Supplies what friend mail adds to the common mail list and mail reader. Both layers register
 * themselves with the social service once loaded. The list takes its mails from that service and
 * gives each row the sender and a one-line preview, while the reader sends the deletion and closes
 * at once.
 */
#include "mail/mailFriend.h"

#include "base/Utf8.h"
#include "engine/text/LineBreaker.h"
#include "haoyou/shejiaoManager.h"
#include "zhujiemian/zhujiemian.h"

namespace {

/// More than any row has room for.
constexpr std::size_t kLongestPreview = 100;

/// As much of a text as fits one line of the label at its full size.
std::string previewOf(const std::string& text, const eng::Label& label) {
    const eng::Font& font = label.style().font;
    // The cut bounds the text that has to be measured. Line breaks then become spaces, so
    // "Hi\nBob" is previewed as "Hi Bob".
    std::string line = utf8::cutToLength(text, kLongestPreview);
    std::ranges::replace(line, '\n', ' ');
    return eng::breakLines(line, font, label.width()).size() > 1 ? eng::ellipsize(line, font, label.width()) : line;
}

} // namespace

void mailFriendLayer::bind(eng::Binder& layout) {
    MailList::bind(layout);
    layout.button("sysMail", this, &mailFriendLayer::sysMail);
}

void mailFriendLayer::onLoaded() {
    shejiaoManager::getShejiaoData()->setMailFriendLayer(this);
    showMails("mail_friend");
}

std::vector<MailRef> mailFriendLayer::mailsOfService() const {
    return shejiaoManager::getShejiaoData()->getFriendMailVect();
}

void mailFriendLayer::describe(Row& row, const mailObj& mail, const eng::Label* sender, const eng::Label* text) {
    row.label(sender, mail.sender);
    row.label(text, previewOf(mail.content, *text));
}

void mailFriendLayer::sysMail() {
    playClick();
    hub().openSysMail();
}

void mailFriendReadLayer::onLoaded() {
    MailReader::onLoaded();
    shejiaoManager::getShejiaoData()->setMailFriendReadLayer(this);
}

void mailFriendReadLayer::sendDelMail() {
    // The request goes first, while this reader still holds the mail whose id it needs.
    MailReader::sendDelMail();
    closeScreen(this);
}
