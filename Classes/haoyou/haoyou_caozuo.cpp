/*
 * Shows the friend that shejiaoManager holds as selected and leads on to the pet's details, the
 * mail composer or the delete confirmation. The selection is read once on loading, so it has to be
 * set before this screen opens. The composer and the confirmation read it from the manager again.
 */
#include "haoyou/haoyou_caozuo.h"

#include "CData.h"
#include "haoyou/shejiaoManager.h"
#include "zhujiemian/zhujiemian.h"

namespace {

constexpr StarPictures kStars{"ccbResources/out_ui/xing.png", "ccbResources/out_ui/xing_02.png"};

} // namespace

void haoyou_caozuoLayer::bind(eng::Binder& layout) {
    card_.bind(layout);
    layout.member("node_ui", panel_);
    layout.member("colorLayer", dimming_);
    layout.member("friendName", friendName_);
    layout.button("fanhui", this, &haoyou_caozuoLayer::fanhui);
    layout.button("huanshouxiangqing", this, &haoyou_caozuoLayer::huanshouxiangqing);
    layout.button("haoyou_youjian", this, &haoyou_caozuoLayer::xuanze);
    layout.button("haoyou_shanchu", this, &haoyou_caozuoLayer::haoyou_shanchu);
}

void haoyou_caozuoLayer::onLoaded() {
    if (isTouchEnabled())
        takeTouches(priority::kScreen);
    shiftDown({panel_, dimming_}, 0.5F);
    // Null when nobody has been selected: the name and the card are then left unset, and the
    // details button only clicks.
    friend_ = shejiaoManager::getShejiaoData()->getSelectFriendData();
    if (!friend_)
        return;
    friendName_->setText(friend_->nickname);
    card_.show(friend_->leaderPet, {.marksTopLevel = false, .marksTopSkillLevel = true, .stars = kStars});
}

void haoyou_caozuoLayer::fanhui() {
    playClick();
    hub().openHaoyou();
}

void haoyou_caozuoLayer::huanshouxiangqing() {
    playClick();
    if (friend_)
        hub().openXiangQing(friend_->leaderPet);
}

void haoyou_caozuoLayer::xuanze() {
    playClick();
    hub().openSendmail();
}

void haoyou_caozuoLayer::haoyou_shanchu() {
    playClick();
    // The popup picks its question and its request by this mode, so it is set before the popup
    // opens.
    gameData().openMode = OpenMode::FriendDelete;
    hub().openShejiaoTishi();
}
