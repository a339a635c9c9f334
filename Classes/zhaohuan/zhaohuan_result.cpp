/*
 * Shows the outcome of a summon: an icon for each drawn pet in a grid, a large figure of the pet
 * with the most stars, and a walk that reveals the pets in order. onLoaded fills pets_ from the
 * draw reply; then showFirstGetPet and showPetInfo take turns, with revealIndex_ as their shared
 * position, until the list runs out and allRevealed_ is set. The buttons check that flag before
 * they act. During the tutorial the walk also removes the mask and points at the revealed pet.
 */
#include "zhaohuan/zhaohuan_result.h"

#include "CData.h"
#include "PlayerMgr.h"
#include "engine/scene/Director.h"
#include "guide/GuidePointer.h"
#include "rules/Milestones.h"
#include "widgets/PetCard.h"
#include "widgets/Row.h"
#include "widgets/Share.h"
#include "zhaohuan/zhaohuanManager.h"
#include "zhujiemian/homePage.h"
#include "zhujiemian/zhujiemian.h"

#include <algorithm>

namespace {

constexpr std::size_t kColumns = 5;
constexpr float kBurstSeconds = 1.5F;
constexpr float kPauseAfterReveal = 0.5F;

constexpr int kLookAtPetStep = 2003;
/// From this step on the player may draw again.
constexpr int kDrawAgainStep = 9002;
constexpr int kMaskTag = 3003;
constexpr int kMaskZ = 14;

} // namespace

void zhaohuan_resultLayer::bind(eng::Binder& layout) {
    frame_.bind(layout);
    layout.member("ui_node", content_);
    layout.member("micon01", firstCell_);
    layout.member("micon02", secondCell_);
    layout.member("micon06", cellBelow_);
    layout.member("label_01", pointsLeft_);
    layout.member("bestFigure", bestFigure_);
    layout.member("bestName", bestName_);
    layout.member("bestStars", bestStars_);
    layout.button("fanhui", this, &zhaohuan_resultLayer::fanhui);
    layout.button("share", this, &zhaohuan_resultLayer::share);
    layout.button("zhaohuan_01_ts", this, &zhaohuan_resultLayer::onPetDrewClick);
}

// Order matters: showGuide takes the mask down during the walk, so the mask goes up first, and
// showResult has to fill pets_ before showBestPet and showFirstGetPet read it. With pets_ still
// empty the walk would end at once and unlock the buttons.
void zhaohuan_resultLayer::onLoaded() {
    frame_.show("zhaohuan_05");
    shiftDown({content_}, 0.5F);
    showMaskLayer();
    showResult();
    showBestPet();
    showFirstGetPet();
}

void zhaohuan_resultLayer::showResult() {
    const zhaohuanManager& summons = *zhaohuanManager::getZhaohuanData();
    CData& data = gameData();
    data.playerRecord.drawtime = summons.drawReply["drawtime"].asDouble();
    data.playerInfoTime = CData::getCurTime();

    drawType_ = summons.drawReply["drawtype"].asInt();
    pointsLeft_->setText(
        drawType_ == DrawType::Common ? doChinese("ptzhaohuan1", data.point, zhujiemian::getCommonPetDrawCount()) : "");

    for (const int chaid : summons.drawnPetIds()) {
        const PetRef pet = hub().getPetInfo(chaid);
        pet->isNewInBag = true;
        heroItem* icon = addBeside(heroItem::create(), firstCell_);
        // The size before push_back is this pet's own index, so the icon lands in the cell where
        // showPetInfo later puts its tap area.
        icon->setPosition(cellPosition(pets_.size()));
        icon->setData(pet);
        pets_.push_back(pet);
    }
    hub().huanshou_cishu();
}

void zhaohuan_resultLayer::showBestPet() {
    // Among equal stars the pet drawn first wins: stars 3, 5, 5 give the second pet. An empty list
    // gives end(), which must be ruled out before it is dereferenced.
    const auto best = std::ranges::max_element(pets_, {}, [](const PetRef& pet) { return pet->star; });
    if (best == pets_.end() || !gameData().getConfigOftb_pet_template((*best)->tempid))
        return;
    bestFigure_->setPicture(CData::getPetMonsterName((*best)->tempid));
    bestName_->setText((*best)->name);
    addStarRow(bestStars_, **best);
}

// Derives the grid from three cells of the layout: the second gives the column step, the one below
// the row step. Index 7 becomes column 2, row 1, so two column steps and one row step from the
// first cell.
eng::Vec2 zhaohuan_resultLayer::cellPosition(std::size_t index) const {
    const std::size_t column = index % kColumns;
    const std::size_t row = index / kColumns;
    return firstCell_->position() + eng::Vec2((secondCell_->x() - firstCell_->x()) * static_cast<float>(column),
                                              (cellBelow_->y() - firstCell_->y()) * static_cast<float>(row));
}

bool zhaohuan_resultLayer::isAnnounced(const heroItemData& pet) const {
    return pet.newCollect && (pets_.size() == 1 || pet.star >= kRareStar);
}

void zhaohuan_resultLayer::showFirstGetPet() {
    if (revealIndex_ >= pets_.size()) {
        allRevealed_ = true;
        return;
    }
    heroItemData* pet = pets_[revealIndex_];
    gameData().setSelectItem(pet);
    newPetEffect* overlay = isAnnounced(*pet) ? newPetEffect::create() : nullptr;
    if (!overlay) {
        // Even with no delay this goes through the scheduler. showPetInfo calls showFirstGetPet
        // directly for a pet that is not announced, so a direct call here would nest deeper with
        // each pet.
        scheduleOnce(&zhaohuan_resultLayer::showPetInfo, 0);
        return;
    }
    // The overlay hangs on the running scene, above the hub, and not on this layer. It would
    // outlive the layer if onExit did not dismiss it.
    revealOverlay_ = eng::director().runningScene()->addChild(overlay, hub().z() + 1);
    overlay->announce(eng::weakCall(this, &zhaohuan_resultLayer::showPetInfo));
    scheduleOnce(&zhaohuan_resultLayer::showNewPetSoundEffect, kBurstSeconds);
}

void zhaohuan_resultLayer::showPetInfo() {
    const heroItemData& pet = *pets_[revealIndex_];
    // The position is still that of the current pet, while the index already names the next.
    // Without the increment the walk would reveal the same pet again and again.
    const eng::Vec2 position = cellPosition(revealIndex_++);
    auto* area = addBeside(eng::create<eng::Button>(), firstCell_);
    area->setPosition(position);
    area->setSize(firstCell_->size());
    area->setTag(pet.chaid);
    area->onTap(this, &zhaohuan_resultLayer::view_details);

    dismissReveal();
    showGuide(content_->position() + position, pet.chaid);
    if (isAnnounced(pet))
        scheduleOnce(&zhaohuan_resultLayer::showFirstGetPet, kPauseAfterReveal);
    else
        showFirstGetPet();
}

void zhaohuan_resultLayer::showNewPetSoundEffect() {
    PlayerMgr::GetInstance()->setSoundEffect(PlayerMgr::SE_ZHANSHI);
}

void zhaohuan_resultLayer::dismissReveal() {
    if (revealOverlay_)
        revealOverlay_->removeFromParent();
}

void zhaohuan_resultLayer::fanhui() {
    if (!allRevealed_)
        return;
    playClick();
    hub().openZhaoHuan();
}

void zhaohuan_resultLayer::share() {
    playClick();
    if (allRevealed_)
        shareScreen("zhaohuanResult");
}

void zhaohuan_resultLayer::onPetDrewClick(eng::Node* button) {
    // This test comes before the click sound, so the button stays silent until the tutorial allows
    // another draw.
    if (!stepDone(kDrawAgainStep))
        return;
    playClick();
    if (!allRevealed_ || !hub().checkBagRoom())
        return;
    // Repeats the type of the last draw. For a common draw the button's tag 1 means one pet and
    // any other tag ten; otherwise the tag is passed on as it is.
    if (drawType_ != DrawType::Common)
        zhaohuanManager::getZhaohuanData()->onPetDraw(DrawType::Super, button->tag());
    else if (button->tag() == 1)
        zhaohuanManager::onOneZhaohuanClick();
    else
        zhaohuanManager::onTenZhaohuanClick();
}

void zhaohuan_resultLayer::view_details(eng::Node* area) {
    if (allRevealed_ && area->tag() != 0)
        hub().openXiangQing(area->tag());
}

void zhaohuan_resultLayer::showMaskLayer() {
    if (stepDue(kLookAtPetStep, milestone::kFreeDraw))
        addChild(MaskLayer::createMaskLayer({}, {}, screenOffset()), kMaskZ)->setTag(kMaskTag);
}

void zhaohuan_resultLayer::removeMaskLayer() {
    removeChild(childByTag(kMaskTag));
}

void zhaohuan_resultLayer::showGuide(eng::Vec2 point, int chaid) {
    if (stepDone(milestone::kEnhancement))
        return;
    if (!stepDone(kLookAtPetStep)) {
        removeMaskLayer();
        guidedPetId_ = chaid;
        showPointer({.step = kLookAtPetStep,
                     .rect = {point.x - 50, point.y - 50, 100, 100},
                     .tip = GuideTip{{340, point.y - 300}, {400, 200}, MaskLayer::Normal, {55, 33}, -20},
                     .parent = this},
                    eng::weakCall(this, &zhaohuan_resultLayer::showGuidePetInfo));
    } else if (stepDone(milestone::kPointDraw)) {
        GuideMgr::GetInstance()->showSkewDialog(milestone::kEnhancement, MaskLayer::Third, guideTo_clickZendraxBtn,
                                                {0, 20}, {30, 28});
    }
}

void zhaohuan_resultLayer::showGuidePetInfo() {
    if (guidedPetId_ != 0)
        hub().openXiangQing(guidedPetId_);
}

void zhaohuan_resultLayer::guideTo_clickZendraxBtn() {
    showPointer({.step = GuideMgr::GetInstance()->getCurGuideId() + 1,
                 .rect = {217, 6 - screenOffset(), 100, 100},
                 .finger = GuidePointer::Tilted,
                 .tip = GuideTip{{320, 230 - screenOffset()}, {200, 100}, MaskLayer::Short, {70, 5}, 20}},
                eng::weakCall(hub().statusBarLayer.get(), &homePageLayer::openhuanshou));
}
