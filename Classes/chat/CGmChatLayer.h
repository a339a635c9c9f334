#pragma once

#include "RichTextTip/RichTextUI.h"
#include "chat/ScrollThumb.h"
#include "engine/core/Notifications.h"
#include "engine/ui/TextInput.h"
#include "widgets/ScreenFrame.h"

struct chatMsgData;

/// The customer-service chat: a tab for each of three accounts, the conversation with the chosen one, and a line to
/// write in. The conversations live in the chat store.
class CGmChatLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/customer.ccbi", "CGmChatLayer"};
    enum eKuFuFlag : int { NoTab, FirstTab, SecondTab, ThirdTab };

    void bind(eng::Binder& layout) override;
    void onLoaded() override;
    /// Does nothing for the tab that is shown, or for none.
    void switchPage(eKuFuFlag tab);

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    void onTouchCancelled(const eng::Touch& touch) override;

private:
    static constexpr int kTabCount = 3;

    void onEnter() override;
    void onExit() override;

    void addLog();
    void addInput();
    void launchGMConnect();
    void callBackConnect();

    /// The id of the current tab's account; 0 while it has none.
    [[nodiscard]] int partner() const;
    bool _setKeFuFlag(eKuFuFlag tab);
    void showPage();
    void _switchKeFuTabMenuItemsStatus();
    void _switchRichText();
    void _updateTipMsgNum();
    void _insertMsg(const chatMsgData* message);
    void scrollMessageToButtom();

    void onKefuTabMenuItemClick(const eng::Node* button);
    void onSendMsgBtnClick();
    void unLockSendMsg() { sendLocked_ = false; }
    void onReturnBtnClick();
    void onEventFBClick();

    void responseRecieveMsg(eng::Note messageId);
    void responseGmStatusChange() { _switchKeFuTabMenuItemsStatus(); }

    ScreenFrame frame_;
    eng::Ref<eng::Node> panel_, logArea_, inputPlace_, thumbPicture_;
    std::array<eng::Ref<eng::Button>, kTabCount> tabs_;
    std::array<eng::Ref<eng::Label>, kTabCount> tabCaptions_;
    std::array<eng::Ref<eng::Sprite>, kTabCount> badges_;
    eng::Ref<RichTextUI> log_;
    eng::Ref<eng::TextInput> input_;
    ScrollThumb thumb_;
    eng::TouchForwarder logTouch_;
    eKuFuFlag tab_ = NoTab;
    bool sendLocked_ = false;
};
using CGmChatLayerLoader = eng::LoaderOf<CGmChatLayer>;
using CGmChatCCBRetainer = ScreenHost<CGmChatLayer>;
