/*
 * Runs a chat screen with three service accounts, one to a tab. Loading starts a connection if
 * there is none and builds the log, input box and badges; a poll then waits for the store's data
 * and refreshes the tabs until the first account is known. The store holds the messages and the
 * current partner, so choosing a tab sets the partner and rebuilds the log from there. Arriving
 * and sent messages both end in _insertMsg, which appends them, marks them read and scrolls down.
 * A touch that starts on the thumb drags it; other touches are forwarded to the log.
 */
#include "chat/CGmChatLayer.h"

#include "CData.h"
#include "Loading/Loading.h"
#include "base/Utf8.h"
#include "chat/ChatLog.h"
#include "chat/MsgControl.h"
#include "chat/chatConnect.h"
#include "iosAndandroid.h"
#include "widgets/CountBadge.h"
#include "zhujiemian/zhujiemian.h"

namespace {

constexpr int kInputTag = 98;
constexpr int kLogTag = 99;
constexpr int kOverlayTag = 100;
/// A tab's tag is this and its number.
constexpr int kTabTags = 100;
constexpr int kOverlayZ = 1;
constexpr int kAbovePanelZ = 2;

constexpr eng::Vec2 kLogTopLeft{65, 570};
constexpr eng::Size kDefaultLogSize{270, 250};
constexpr float kLineSpacing = 5;
constexpr eng::Size kInputSize{350, 46};
constexpr eng::Vec2 kInputShift{0, -5};
constexpr float kInputFontSize = 20;
constexpr int kLongestInput = 100;
constexpr std::size_t kLongestTabCaption = 63;
constexpr eng::Color kOnlineColor{0, 243, 10};
constexpr eng::Color kOfflineColor{240, 255, 255};

constexpr float kConnectPollSeconds = 0.3F;
constexpr float kScrollDelaySeconds = 0.1F;
constexpr float kSendLockSeconds = 1.5F;
constexpr int kSocialPageLink = 2;

chatDataManager& store() {
    return *chatDataManager::getInstance();
}

bool isConnected() {
    return MsgControl::current() && MsgControl::current()->getNetStatus();
}

} // namespace

void CGmChatLayer::bind(eng::Binder& layout) {
    frame_.bind(layout);
    layout.member("node_fanction", panel_);
    layout.members("server%d", tabs_);
    layout.members("label_server%d", tabCaptions_);
    layout.optionalMember("message", logArea_);
    layout.member("label_input", inputPlace_);
    layout.member("progress", thumbPicture_);
    for (const char* tab : {"server1", "server2", "server3"})
        layout.button(tab, this, &CGmChatLayer::onKefuTabMenuItemClick);
    layout.button("send", this, &CGmChatLayer::onSendMsgBtnClick);
    layout.button("fanhui", this, &CGmChatLayer::onReturnBtnClick);
    layout.button("face_book", this, &CGmChatLayer::onEventFBClick);
}

void CGmChatLayer::onLoaded() {
    // Behind the buttons, the hub's included.
    takeTouches(priority::kScreen + 1);
    shiftDown({panel_}, 0.5F);
    frame_.show("customer");
    launchGMConnect();
    for (int index = 0; index < kTabCount; ++index) {
        // The tags become 101, 102 and 103, from which onKefuTabMenuItemClick works the tab out
        // again.
        tabs_[index]->setTag(kTabTags + FirstTab + index);
        badges_[index] = panel_->addAt(eng::Sprite::create(), tabs_[index]->position(), kAbovePanelZ);
        badges_[index]->setAnchor({0, 0});
    }
    addLog();
    addInput();
    // Comes last because it fills the log, captions and badges made above. The tab is still NoTab
    // until now, so the first one counts as a change and gets drawn.
    switchPage(FirstTab);
}

void CGmChatLayer::addLog() {
    log_ = panel_->addChild(RichTextUI::create(logArea_ ? logArea_->size() : kDefaultLogSize), kAbovePanelZ, kLogTag);
    log_->setAnchor({0, 1});
    log_->setPosition(kLogTopLeft);
    log_->setLineSpacing(kLineSpacing);
    // The layer passes touches on through logTouch_ instead, so that the thumb can claim them
    // first.
    log_->setTouchEnabled(false);
    thumb_.attach(thumbPicture_, log_);
}

void CGmChatLayer::addInput() {
    input_ = panel_->addChild(eng::TextInput::createBox(kInputSize, "EditBoxBgImage.png"), kAbovePanelZ, kInputTag);
    input_->setName(inputPlace_->name());
    input_->setPosition(inputPlace_->position() + kInputShift);
    input_->setFont({"Arial", kInputFontSize});
    input_->setTextColor(inputPlace_->color());
    input_->setPlaceholder(getLanguageDec("请输入消息，最多64个字"));
    input_->setPlaceholderColor(eng::kBlack);
    input_->setMaxLength(kLongestInput);
}

void CGmChatLayer::onEnter() {
    unLockSendMsg();
    // The store announces new messages and status changes only while this is set, so onExit must
    // clear it again.
    store().setIsChatting(true);
    store().setCurChatObject(partner());
    eng::notifications().observe(kChatMessageReceived, this, &CGmChatLayer::responseRecieveMsg);
    eng::notifications().observe(kChatStatusChanged, this, &CGmChatLayer::responseGmStatusChange);
}

void CGmChatLayer::onExit() {
    store().setIsChatting(false);
    store().setCurChatObject(0);
}

void CGmChatLayer::launchGMConnect() {
    // With a connection already up there is nothing to wait for, so the first poll goes straight
    // through.
    store().setIsFinishDataConnectRecive(isConnected());
    if (!isConnected()) {
        chatConnect::connectPlayer();
        addChild(Loading::create(), kOverlayZ, kOverlayTag);
    }
    schedule(&CGmChatLayer::callBackConnect, kConnectPollSeconds);
}

// Polls every 0.3 seconds. It does nothing until the store's flag is set, then takes the loading
// overlay away and keeps refreshing until the first account has arrived.
void CGmChatLayer::callBackConnect() {
    if (!store().getIsFinishDataConnectRecive())
        return;
    removeChildByTag(kOverlayTag);
    // The accounts may have arrived since the tab was chosen, or still be on their way.
    if (store().getCurChatObject() != partner())
        showPage();
    else
        _switchKeFuTabMenuItemsStatus();
    // An empty account list keeps the poll alive, since the tabs would otherwise never learn their
    // partners.
    if (store().getGmInfoByIndex(0))
        unschedule(&CGmChatLayer::callBackConnect);
}

int CGmChatLayer::partner() const {
    // With NoTab the index is -1, for which the store returns null, so the partner is 0.
    const _GMDATA* account = store().getGmInfoByIndex(tab_ - FirstTab);
    return account ? account->id : 0;
}

void CGmChatLayer::switchPage(eKuFuFlag tab) {
    if (_setKeFuFlag(tab))
        showPage();
}

bool CGmChatLayer::_setKeFuFlag(eKuFuFlag tab) {
    // The range is tested first, so a bad tab leaves tab_ as it was. The exchange then stores the
    // new tab and compares the old one: going from 1 to 2 gives true, from 2 to 2 false.
    return tab >= FirstTab && tab <= ThirdTab && std::exchange(tab_, tab) != tab;
}

void CGmChatLayer::showPage() {
    // The partner must be set before anything is redrawn: onSendMsgBtnClick and responseRecieveMsg
    // go by the store's value, not by the tab.
    store().setCurChatObject(partner());
    _switchKeFuTabMenuItemsStatus();
    _switchRichText();
    _updateTipMsgNum();
}

void CGmChatLayer::_switchKeFuTabMenuItemsStatus() {
    for (int index = 0; index < kTabCount; ++index) {
        const bool online = store().getGmOnLineByIndex(index);
        const std::string status = getConfigOfchinese(online ? "serverStatus_on" : "serverStatus_off");
        const std::string caption = doChinese(formatText("serverOnline_%d", FirstTab + index), status);
        tabCaptions_[index]->setText(utf8::cutToBytes(caption, kLongestTabCaption));
        tabCaptions_[index]->setColor(online ? kOnlineColor : kOfflineColor);
        tabs_[index]->setSelected(tab_ == FirstTab + index);
        // The chosen tab is disabled, so it cannot be clicked a second time.
        tabs_[index]->setEnabled(tab_ != FirstTab + index);
    }
}

void CGmChatLayer::_switchRichText() {
    if (partner() == 0)
        return;
    log_->clearAll();
    // The whole conversation is appended anew. Messages read before are shown again but cause no
    // second delete request.
    for (const chatMsgData* message : store().getGMChatInfo(partner()))
        _insertMsg(message);
    scheduleOnce(&CGmChatLayer::scrollMessageToButtom, kScrollDelaySeconds);
}

void CGmChatLayer::_updateTipMsgNum() {
    // The open tab's messages are being read as they arrive, so its badge always gets 0.
    for (int index = 0; index < kTabCount; ++index)
        showCount(badges_[index], tab_ == FirstTab + index ? 0 : store().getUReadNumByIndex(index));
}

// Expects a message that the store holds, since the flags are set by looking up its id.
void CGmChatLayer::_insertMsg(const chatMsgData* message) {
    appendToLog(*log_, *message);
    // Must be tested before setMsgIsRead below, which changes the very record that message points
    // to; afterwards no delete request would ever go out. The player's own messages carry
    // noAcknowledgement and are skipped.
    if (!message->read && !message->noAcknowledgement)
        store().requestDeleteMsg(message->id);
    store().setMsgIsRead(message->id, true);
    store().setMsgIsInsert(message->id, true);
    scheduleOnce(&CGmChatLayer::scrollMessageToButtom, kScrollDelaySeconds);
}

void CGmChatLayer::scrollMessageToButtom() {
    // The order matters: the end offset depends on the arranged content, and the thumb is fitted
    // to the offset that results.
    log_->arrange();
    log_->setOffset(log_->endOffset());
    thumb_.fit();
}

void CGmChatLayer::onKefuTabMenuItemClick(const eng::Node* button) {
    // Tag 102 less 100 gives 2, which is SecondTab.
    switchPage(static_cast<eKuFuFlag>(button->tag() - kTabTags));
}

void CGmChatLayer::onSendMsgBtnClick() {
    // Goes by the store's partner, which is 0 while the tab has no account; nothing is sent then.
    const int account = store().getCurChatObject();
    const std::string text = utf8::cutToBytes(input_->text(), chat::kMaxTextBytes);
    // A closed connection would drop the text and call that a success.
    if (sendLocked_ || text.empty() || account == 0 || !isConnected())
        return;
    // On failure the text stays in the input box and the lock stays open, so the player can try
    // again.
    if (!MsgControl::current()->SendMsg(chat::PlayerText{account, text}))
        return;

    sendLocked_ = true;
    scheduleOnce(&CGmChatLayer::unLockSendMsg, kSendLockSeconds);
    input_->setText({});
    // The message is filed locally under the account it was sent to, so it reappears when the tab
    // is opened again.
    _insertMsg(store()._insertChatMsgToVec({
        .id = store().takeOwnMessageId(),
        .accountId = account,
        .time = CData::getCurTime(),
        .name = utf8::cutToBytes(gameData().playerRecord.rolename, chat::kMaxNameBytes),
        .text = text,
        .noAcknowledgement = true,
    }));
}

void CGmChatLayer::onReturnBtnClick() {
    playClick();
    hub().openQita();
}

void CGmChatLayer::onEventFBClick() {
    playClick();
    iosAndandroid::GetInstance()->CallbackSDK(
        HostCall::OpenLink, jsonObject({{"openUrl", currentHost().settings.socialUrl}, {"type", kSocialPageLink}}));
}

void CGmChatLayer::responseRecieveMsg(eng::Note messageId) {
    const chatMsgData* message = messageId ? store().getChatInfo(*messageId) : nullptr;
    // A repeated notice for a message that is already in the log stops here, so it is not shown
    // twice.
    if (!message || message->inserted)
        return;
    // A message for another tab is left unread and only raises that tab's badge; it enters the log
    // when the tab is chosen.
    if (message->accountId == store().getCurChatObject())
        _insertMsg(message);
    else
        _updateTipMsgNum();
}

bool CGmChatLayer::onTouchBegan(const eng::Touch& touch) {
    if (thumb_.grab(touch))
        return true;
    return logTouch_.began(touch, {log_});
}

void CGmChatLayer::onTouchMoved(const eng::Touch& touch) {
    if (thumb_.isHeld()) {
        thumb_.drag(touch);
    } else {
        // The log scrolls under the finger, and the thumb is moved along by hand, as it does not
        // follow the view on its own.
        logTouch_.moved(touch);
        thumb_.dragView(touch);
    }
}

void CGmChatLayer::onTouchEnded(const eng::Touch& touch) {
    thumb_.release();
    logTouch_.ended(touch);
}

void CGmChatLayer::onTouchCancelled(const eng::Touch& touch) {
    thumb_.release();
    logTouch_.cancelled(touch);
}
