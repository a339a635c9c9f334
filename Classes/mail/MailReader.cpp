/*
 * Shows the text of one mail and handles closing and deleting it. The mail is fetched from the
 * social service once, in the constructor, so it has to be chosen there before a reader is
 * created. Deleting runs through a question that either refuses because of an attachment or goes
 * on to the virtual send step, which a subclass can extend.
 */
#include "mail/MailReader.h"

#include "TextLookup.h"
#include "haoyou/shejiaoManager.h"
#include "widgets/CustomPopTest.h"

MailReader::MailReader() : mail_(shejiaoManager::getShejiaoData()->getMailContent()) {
    // mail() dereferences the pointer unchecked, so an empty mail takes its place when the service
    // has none.
    if (!mail_)
        mail_ = std::make_shared<mailObj>();
}

void MailReader::bind(eng::Binder& layout) {
    layout.member("node_ui", panel_);
    layout.member("label", text_);
    layout.button("fanhui", this, &MailReader::closeForm);
    layout.button("shanchu", this, &MailReader::delMain);
}

void MailReader::onLoaded() {
    // Ahead of all ordinary buttons: the list below makes new ones whenever it is redrawn.
    takeTouches(priority::kPopup);
    shiftDown({panel_}, 0.5F);
    text_->setText(shownText(mail()));
}

void MailReader::closeForm() {
    playClick();
    closeScreen(this);
}

void MailReader::delMain() {
    playClick();
    // Only a system mail is held back by its attachment.
    askToDeleteMail("deleteMail_no", mail().isSystemMail() && mail().hasUnclaimedAttachment(),
                    eng::weakCall(this, &MailReader::sendDelMail));
}

void MailReader::sendDelMail() {
    Mailbox::send_delMail({mail().id});
}

std::string shownText(const mailObj& mail) {
    return mail.isSystemMail() && !mail.title.empty() ? getConfigOfchinese(mail.title) : mail.content;
}

void askToDeleteMail(const char* questionKey, bool holdsAttachment, eng::Callback onOk) {
    if (holdsAttachment)
        showNotice(getConfigOfchinese("mail_enclose"));
    else
        showConfirm(getConfigOfchinese(questionKey), std::move(onOk), getConfigOfchinese("deleteMail_title"));
}
