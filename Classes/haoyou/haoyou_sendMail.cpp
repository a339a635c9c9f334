#include "haoyou/haoyou_sendMail.h"

#include "TextLookup.h"
#include "haoyou/shejiaoManager.h"
#include "widgets/Inputs.h"
#include "zhujiemian/zhujiemian.h"

namespace {

/// Where a touch opens the keyboard, in the screen's points: it stays put when a tall window moves the panel down.
constexpr eng::Rect kTextArea{70, 240, 500, 380};

} // namespace

void haoyou_sendMailLayer::bind(eng::Binder& layout) {
    frame_.bind(layout);
    layout.member("node_ui", panel_);
    layout.member("neirong", textModel_);
    layout.member("toname", receiverLabel_);
    layout.button("fanhui", this, &haoyou_sendMailLayer::fanhui);
    layout.button("send_mail", this, &haoyou_sendMailLayer::send_mail);
}

void haoyou_sendMailLayer::onLoaded() {
    // Behind the buttons, the hub's included.
    takeTouches(priority::kScreen + 1);
    shiftDown({panel_}, 0.5F);
    frame_.show("mail_send");
    if (const FriendRef receiver = shejiaoManager::getShejiaoData()->getSelectFriendData())
        receiver_ = receiver->nickname;
    receiverLabel_->setText(receiver_);
    text_ = addTextField(textModel_, getConfigOfchinese("input_mail_content"));
}

bool haoyou_sendMailLayer::onTouchBegan(const eng::Touch& touch) {
    if (!kTextArea.contains(toLocal(touch.location)))
        return true;
    text_->focus();
    return false;
}

void haoyou_sendMailLayer::fanhui() {
    playClick();
    text_->unfocus();
    hub().openHaoyou();
}

void haoyou_sendMailLayer::send_mail() {
    playClick();
    text_->unfocus();
    shejiaoManager::send_502(receiver_, receiver_, text_->text());
}
