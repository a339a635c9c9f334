#include "battle/battleResultPoint.h"

#include "CData.h"
#include "PlayerMgr.h"
#include "battle/LessonSteps.h"
#include "buzhen/newXiangQing.h"
#include "engine/scene/Director.h"
#include "guide/GuideMgr.h"
#include "maoxian/LevelMapMgr.h"
#include "net/Requests.h"
#include "rules/Milestones.h"
#include "widgets/CustomPopTest.h"
#include "widgets/TimeText.h"
#include "widgets/heroItem.h"
#include "zhujiemian/zhujiemian.h"

namespace {

void openMap() {
    // The chapter list that has waited below the battle knows nothing of the win, and an open list is not built again.
    hub().removeChild1();
    if (levelMap().getSelectFBType() != DungeonType::Adventure)
        hub().openHuodongZhanchang();
    else if (levelMap().getIsPassByZhangJie(levelMap().getSelectZhangJie()))
        hub().openMaoxianZhanchang();
    else
        hub().openMaoxianPianzhang();
}

} // namespace

void battleResultPointLayer::bind(eng::Binder& layout) {
    layout.member("id", name_);
    layout.member("lv", level_);
    layout.member("tishi1", points_);
    layout.member("tishi2", prompt_);
    layout.member("label_sure1", requestCaption_);
    layout.member("label_sure2", confirmCaption_);
    layout.member("label_cancel", declineCaption_);
    layout.member("label_day", lastLogin_);
    layout.member("queding", request_);
    layout.member("queding2", confirm_);
    layout.member("quxiao", decline_);
    layout.member("micon", iconPlace_);
    layout.button("queding1", this, &battleResultPointLayer::requestFriend);
    layout.button("queding2", this, &battleResultPointLayer::dismiss);
    layout.button("quxiao", this, &battleResultPointLayer::dismiss);
}

void battleResultPointLayer::onLoaded() {
    takeTouches(priority::kScreen);
    listen(cmd::kAddFriend, this, &battleResultPointLayer::rec_10023);

    const JsonView owner = levelMap().getBattleResultJson()["pointData"];
    if (owner["friendPoint"].asInt() > 0)
        return showOwner(owner);
    // A layer that has no parent yet cannot leave it.
    setVisible(false);
    scheduleOnce(&battleResultPointLayer::closeForm, 0);
}

void battleResultPointLayer::showOwner(const JsonView& owner) {
    name_->setText(owner["name"].asString());
    level_->setNumber(owner["lv"].asInt());
    lastLogin_->setText(friendAgeText(owner["time"].asDouble()));
    points_->setText(doChinese("battle_give_poing", owner["friendPoint"].asInt(), gameData().playerRecord.point));
    request_->setTag(owner["friendId"].asInt());

    const bool isTutorialGuest = stepDone(battle::step::kFarewell) && !stepDone(battle::step::kBattleLessonsOver);
    pet_ = isTutorialGuest ? zhujiemian::getPetTempInfo(kTutorialGuestTemplate)
                           : zhujiemian::createPetData(owner["petObj"]);
    iconPlace_->parent()->addChild(placeLike(heroItem::create(), iconPlace_))->setData(pet_);
    showChoice(isTutorialGuest || owner["isFriend"].asBool());
}

void battleResultPointLayer::showChoice(bool isFriend) {
    for (eng::Node* node :
         std::initializer_list<eng::Node*>{prompt_, request_, requestCaption_, decline_, declineCaption_})
        node->setVisible(!isFriend);
    confirm_->setVisible(isFriend);
    confirmCaption_->setVisible(isFriend);
}

bool battleResultPointLayer::onTouchBegan(const eng::Touch& touch) {
    // The place holder's corner stands at its position, so that the pet's icon covers just this rectangle.
    const eng::Vec2 corner = toLocal(iconPlace_->parent()->toWindow(iconPlace_->position()));
    if (eng::Rect(corner, iconPlace_->size()).contains(toLocal(touch.location))) {
        press_.began([this] {
            showPetDetails();
            return true;
        });
    }
    return true;
}

void battleResultPointLayer::showPetDetails() {
    // The details are those of the pet on show, the one that was lent: the friend picked last in the friend list is
    // most often someone else, or no one.
    // The hub's opener would show them in its own scene, which lies under the battle's. They hang from the top of the
    // window, where this scene is centred.
    gameData().setSelectItem(pet_);
    eng::director().runningScene()->addAt(newXiangQing::create(), {0, screenOffset() / 2}, 1);
}

void battleResultPointLayer::requestFriend(eng::Button* button) {
    playClick();
    sendAndWait(cmd::kAddFriend, {{"friendId", button->tag()}});
}

void battleResultPointLayer::rec_10023(const Reply& reply) {
    CData::closeLoading();
    if (reply.has("messge"))
        showNotice(getConfigOfchinese(reply["messge"].asString()),
                   eng::weakCall(this, &battleResultPointLayer::closeForm));
    else
        closeForm();
}

void battleResultPointLayer::dismiss() {
    playClick();
    closeForm();
}

void battleResultPointLayer::closeForm() {
    const eng::Hold hold(this);
    PlayerMgr::GetInstance()->clearBattleData();
    closeScreen(this);
    eng::director().popScene();
    openMap();
}
