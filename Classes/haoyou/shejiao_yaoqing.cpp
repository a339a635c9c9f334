/*
 * Shows the player's own invitation code, hands it to the platform for sharing, and sends a code
 * typed in from somebody else. The code, the reward count and the mark of a used invitation are
 * read from the player record on loading. After that, a good reply only disables the button.
 */
#include "haoyou/shejiao_yaoqing.h"

#include "CData.h"
#include "haoyou/shejiao_main.h"
#include "iosAndandroid.h"
#include "net/Requests.h"
#include "widgets/Inputs.h"

void shejiao_yaoqingLayer::bind(eng::Binder& layout) {
    frame_.bind(layout);
    layout.member("node_ui", panel_);
    layout.member("yaoqingma", ownCode_);
    layout.member("yaoqingma2", inputModel_);
    layout.member("count", rewardCount_);
    layout.member("use", use_);
    layout.button("fanhui", this, backToSocialHub);
    layout.button("shejiao_fenxiangyouli", this, &shejiao_yaoqingLayer::InvitationShare);
    layout.button("use", this, &shejiao_yaoqingLayer::useInvitation);
}

void shejiao_yaoqingLayer::onLoaded() {
    // Registered during loading, so that the handler is in place before the button can send
    // anything.
    listen(cmd::kUseInvitation, this, &shejiao_yaoqingLayer::useInvitationResult);
    shiftDown({panel_}, 0.5F);
    frame_.show("shejiao_yaoqing");

    const PlayerRecord& player = gameData().playerRecord;
    ownCode_->setText(player.invitation_code);
    rewardCount_->setNumber(player.inviteRewardCount);
    input_ = addInputBox(inputModel_);
    // A player who has already used a code finds the box and its button locked, but can still
    // share their own.
    if (player.useinvitation) {
        input_->setTouchEnabled(false);
        use_->setEnabled(false);
    }
}

void shejiao_yaoqingLayer::InvitationShare() {
    playClick();
    iosAndandroid::GetInstance()->CallbackSDK(
        HostCall::Share,
        jsonObject({
            {"title", getConfigOfchinese("share_title_invitation")},
            {"caption", getConfigOfchinese("share_caption_invitation")},
            {"description", doChinese("share_description_invitation", gameData().playerRecord.invitation_code)},
        }));
}

void shejiao_yaoqingLayer::useInvitation() {
    // The text goes out as it was typed; whether the code counts is decided by the reply in
    // useInvitationResult.
    sendRequest(cmd::kUseInvitation, {{"invitation", input_->text()}});
}

void shejiao_yaoqingLayer::useInvitationResult(const Reply& reply) {
    // The box keeps what was typed; the record that the next showing reads comes from the server.
    if (reply.ok())
        use_->setEnabled(false);
    else
        showRefusal(reply);
}
