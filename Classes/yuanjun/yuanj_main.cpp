/*
 * Lists the friends and strangers whose pets can be hired as a reinforcement. onLoaded() gathers
 * both groups, friends first, and fillRow() draws a row from its entry. A tap on a row, or the
 * tutorial's pointer, sends the `friendId`; a successful reply puts the guest into the hub and
 * opens the confirmation. Holding a row's icon opens the pet's details instead.
 */
#include "yuanjun/yuanj_main.h"

#include "CData.h"
#include "TextLookup.h"
#include "base/Commands.h"
#include "guide/GuideMgr.h"
#include "guide/GuidePointer.h"
#include "maoxian/LevelMapMgr.h"
#include "maoxian/MapParts.h"
#include "net/Requests.h"
#include "rules/Milestones.h"
#include "widgets/PetCard.h"
#include "zhujiemian/zhujiemian.h"

namespace {

/// 0 when the tutorial has nothing to show here.
int hiringStep() {
    if (stepDone(kGuidedStagesOver))
        return 0;
    // The first of these steps that is not done is taken; 7002 comes into question only when all
    // three are done.
    for (const int step : {4003, 5002, 6001})
        if (!stepDone(step))
            return step;
    return firstStepDue({{7002, 7001}});
}

} // namespace

void yuanj_mainLayer::bind(eng::Binder& layout) {
    bindList(layout, "bg01", "bg02");
    layout.member("micon", icon_);
    layout.member("friendMark", friendMark_);
    layout.member("name", name_);
    layout.member("label_relations", relation_);
    layout.member("label_lvStr", skill_);
    layout.member("pointStr", pointsCaption_);
    layout.member("label_point", points_);
    layout.button("fanhui", this, &yuanj_mainLayer::fanhui);
}

void yuanj_mainLayer::onLoaded() {
    for (const JsonView entry : levelMap().getEmployFriendJsonData())
        candidates_.push_back({entry, true});
    for (const JsonView entry : levelMap().getEmployNotFriendJsonData())
        candidates_.push_back({entry, false});
    // This flag and the candidates must be set before showList(), because fillRow() reads both.
    lendsTutorialPet_ = stepDue(7002, 7000);
    showList("yuanjunxuanzhe", {.slideIn = true, .pressable = true, .rowY = 0});
    listen(cmd::kHireReinforcement, this, &yuanj_mainLayer::rec_selectEmployFriend);
}

void yuanj_mainLayer::fillRow(Row& row, int index) {
    const JsonView& entry = candidates_[index].entry;
    // In this part of the tutorial the first row shows a template pet and counts as a friend. Its
    // name, points and `friendId` still come from the entry, so a tap sends the same id as without
    // the loan.
    const bool lent = lendsTutorialPet_ && index == 0;
    const bool isFriend = lent || candidates_[index].isFriend;
    const PetRef pet =
        lent ? zhujiemian::getPetTempInfo(kTutorialGuestTemplate) : zhujiemian::createPetData(entry["petObj"]);

    row.node()->setTag(entry["friendId"].asInt());
    row.background("ccbResources/out_ui/haoyou_diban.png");
    // A pet with a `chaid` of 0 gives an empty frame. The cell holds its own reference, so the pet
    // outlives the local one here.
    row.icon(icon_)->setData(pet->chaid != 0 ? pet.get() : nullptr, {.level = true});
    row.label(name_, entry["name"].asString());
    if (isFriend)
        row.copy(friendMark_);
    row.label(relation_, getConfigOfchinese(isFriend ? "friend_relations" : "not_friend_relations"));
    row.label(skill_, leaderSkillLine(*pet));
    row.copy(pointsCaption_);
    row.label(points_, entry["point"].asInt());
}

void yuanj_mainLayer::onRowTapped(int index, eng::Vec2 /*point*/) {
    playClick();
    send_selectEmployFriend(candidates_[index].entry["friendId"].asInt());
}

// A hold outside the icon's column is turned down. Inside it the answer is true even when the
// entry has no positive `friendId` and nothing opens.
bool yuanj_mainLayer::onRowHeld(int index, eng::Vec2 point) {
    if (!isInColumn(point, icon_))
        return false;
    const JsonView& entry = candidates_[index].entry;
    if (entry["friendId"].asInt() > 0)
        hub().openXiangQing(zhujiemian::getPetTempInfo(entry["petId"].asInt()).get());
    return true;
}

void yuanj_mainLayer::fanhui() {
    playClick();
    openSelectedChapter();
}

void yuanj_mainLayer::send_selectEmployFriend(int friendId) {
    // An id of 0 or less sends no request.
    if (friendId > 0)
        sendAndWait(cmd::kHireReinforcement, {{"friendId", friendId}});
}

void yuanj_mainLayer::rec_selectEmployFriend(const Reply& reply) {
    // Comes before the check of the reply, so that a failure ends the loading display too and
    // leaves the player on the list.
    CData::closeLoading();
    if (!reply.ok())
        return;
    hub().setEmployFriendInfo(reply.data(), reply["isFriend"].asBool());
    hub().openYuanjunSure();
}

void yuanj_mainLayer::onEnterFinished() {
    // An empty list has no first row to point at, and guideToEmployFriend() calls front(), which
    // needs an entry.
    if (const int step = hiringStep(); step != 0 && !candidates_.empty())
        showPointer({.step = step, .rect = {60, firstRowY(frame().descriptionBlock()), 526, 92}},
                    eng::weakCall(this, &yuanj_mainLayer::guideToEmployFriend));
}

void yuanj_mainLayer::guideToEmployFriend() {
    // Sends the id that a tap on the first row would send.
    send_selectEmployFriend(candidates_.front().entry["friendId"].asInt());
}
