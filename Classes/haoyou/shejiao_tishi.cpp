/*
 * Asks one of four questions about the selected player and sends the matching request when the
 * player confirms. CData's openMode picks both the text and the request, so whoever opens the
 * popup sets the mode and the selection first. The player is kept from loading on, while the mode
 * is read again when the button is pressed.
 */
#include "haoyou/shejiao_tishi.h"

#include "CData.h"
#include "haoyou/shejiaoManager.h"
#include "widgets/Row.h"
#include "widgets/TimeText.h"
#include "zhujiemian/zhujiemian.h"

namespace {

struct Question {
    OpenMode mode;
    const char* title;
    const char* text;
};

// One entry for each mode that this popup handles; a further mode needs an entry here and a case
// in queding. A mode without an entry leaves the layout's own title and question.
constexpr std::array<Question, 4> kQuestions{{
    {OpenMode::FriendDelete, "deleteFriend_title", "deleteFriend_dec"},
    {OpenMode::FriendSearch, "searchFriend_title", "searchFriend_dec"},
    {OpenMode::FriendAccept, "acceptFriend_title", "acceptFriend_dec"},
    {OpenMode::FriendRefuse, "refusalFriend_title", "refusalFriend_dec"},
}};

} // namespace

void shejiao_tishiLayer::bind(eng::Binder& layout) {
    layout.member("node_ui", panel_);
    layout.member("micon", icon_);
    layout.member("lv", level_);
    layout.member("label_name", name_);
    layout.member("label_day", age_);
    layout.member("login", ageCaption_);
    layout.member("biaoti", title_);
    layout.member("tishi", question_);
    layout.button("queding", this, &shejiao_tishiLayer::queding);
    layout.button("quxiao", this, &shejiao_tishiLayer::quxiao);
}

void shejiao_tishiLayer::onLoaded() {
    // Level with the buttons below, which could otherwise open a second popup.
    takeTouches(priority::kScreen);
    shiftDown({panel_}, 0.5F);
    for (const Question& question : kQuestions) {
        if (question.mode == gameData().openMode) {
            title_->setText(getConfigOfchinese(question.title));
            question_->setText(getConfigOfchinese(question.text));
        }
    }
    player_ = shejiaoManager::getShejiaoData()->getSelectFriendData();
    if (player_)
        showPlayer();
}

void shejiao_tishiLayer::showPlayer() {
    addBeside(heroItem::create(), icon_)->setData(player_->leaderPet, {.level = true});
    level_->setNumber(player_->level);
    name_->setText(player_->nickname);

    // The age and its caption appear for a deletion alone. In the other modes the text may still
    // be set below, but it stays hidden.
    const bool showsLogin = gameData().openMode == OpenMode::FriendDelete;
    ageCaption_->setVisible(showsLogin);
    age_->setVisible(showsLogin);
    if (player_->time != 0)
        age_->setText(friendAgeText(player_->time));
}

bool shejiao_tishiLayer::onTouchBegan(const eng::Touch& touch) {
    // The player is tested first because the press handler reads their pet. Without one the touch
    // is still taken, but it opens nothing.
    if (player_ && icon_->windowBounds().contains(touch.location)) {
        press_.began([this] {
            hub().openXiangQing(player_->leaderPet);
            return true;
        });
    }
    return true;
}

void shejiao_tishiLayer::queding() {
    playClick();
    // Without a selected player there is no id to send, so the popup just stays open.
    if (!player_)
        return;
    switch (const OpenMode mode = gameData().openMode) {
    case OpenMode::FriendDelete: shejiaoManager::send_10026(player_->id); break;
    case OpenMode::FriendSearch: shejiaoManager::send_10023(player_->id); break;
    // Both answers go out in the same request and differ only in its type: 2 accepts and 1
    // refuses.
    case OpenMode::FriendAccept:
    case OpenMode::FriendRefuse:
        shejiaoManager::send_10025(player_->id,
                                   mode == OpenMode::FriendAccept ? shejiaoManager::Accept : shejiaoManager::Refuse);
        // An answer closes the popup at once, before its reply arrives; the other two requests
        // leave it open here.
        closeScreen(this);
        break;
    default: break;
    }
}

void shejiao_tishiLayer::quxiao() {
    playCancel();
    closeScreen(this);
}
