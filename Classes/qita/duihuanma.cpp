/*
 * Takes a gift code from a text box, sends it under cmd::kRedeemCode and shows the rewards that
 * come back. onLoaded registers receiveGift for the reply and builds the box, so exchange can rely
 * on both.
 */
#include "qita/duihuanma.h"

#include "TextLookup.h"
#include "net/Requests.h"
#include "widgets/CustomPopTest.h"
#include "widgets/Rewards.h"
#include "zhujiemian/zhujiemian.h"

namespace {

constexpr eng::Size kCodeBox{222, 50};
constexpr float kCodeFontSize = 12;
constexpr eng::Color kCodeColor{111, 110, 65};
constexpr int kLongestCode = 12;

} // namespace

void duihuanmaLayer::bind(eng::Binder& layout) {
    frame_.bind(layout);
    layout.member("UiNode", content_);
    layout.member("label01", codePlace_);
    layout.button("star", this, &duihuanmaLayer::exchange);
    layout.button("fanhui", this, &duihuanmaLayer::fanhui);
}

void duihuanmaLayer::onLoaded() {
    listen(cmd::kRedeemCode, this, &duihuanmaLayer::receiveGift);
    shiftDown({content_});
    frame_.show("duihuanma");

    // The layout has just a placeholder, codePlace_; the box is made here, beside it.
    code_ = addBeside(eng::TextInput::createBox(kCodeBox, ""), codePlace_);
    code_->setName("codeBox");
    code_->setFont({.size = kCodeFontSize});
    code_->setTextColor(kCodeColor);
    code_->setMaxLength(kLongestCode);
}

void duihuanmaLayer::exchange() {
    // An empty box sends no request and brings up a notice.
    if (code_->text().empty())
        showNotice(getConfigOfchinese("exchangeCode"));
    else
        sendAndWait(cmd::kRedeemCode, {{"code", code_->text()}});
}

void duihuanmaLayer::fanhui() {
    playClick();
    hub().openQita();
}

void duihuanmaLayer::receiveGift(const Reply& reply) {
    // A failed reply opens no reward box.
    if (finishRequest(reply))
        showRewardBox(reply.data());
}
