/*
 * Previews an enhancement and asks the server for it. onLoaded shows the base pet and, when food
 * is chosen, the price, gain, reachable level and skill chance. strongBegin checks the coins and
 * goes through send_403; rec_403 then opens the effect screen. The food lives in
 * gameData().materialPets, and onExit empties it unless handOver has run, so each way out decides
 * whether the choice survives.
 */
#include "qianghua/qh_startUp.h"

#include "CData.h"
#include "engine/scene/Director.h"
#include "guide/GuidePointer.h"
#include "net/Requests.h"
#include "qianghua/Feeding.h"
#include "widgets/CustomPopTest.h"
#include "widgets/PetCard.h"
#include "widgets/Row.h"
#include "zhujiemian/zhujiemian.h"

namespace {

constexpr int kEnhancedStep = 9008;

} // namespace

void qh_startUpLayer::bind(eng::Binder& layout) {
    panel_.bind(layout);
    frame_.bind(layout);
    layout.members("sucai%d", slots_);
    layout.member("coin", cost_);
    layout.member("getexp", gain_);
    layout.member("reachlv", reachedLevel_);
    layout.member("skill", skillChance_);
    layout.member("label_qianghua", start_);
    layout.member("ui_node", content_);
    layout.button("fanhui", this, &qh_startUpLayer::fanhui);
    layout.button("kaishiqianghua", this, &qh_startUpLayer::strongBegin);
}

void qh_startUpLayer::onLoaded() {
    gameData().openMode = OpenMode::Enhancement;
    takeTouches(priority::kScreen);
    listen(cmd::kEnhance, this, &qh_startUpLayer::rec_403);
    shiftDown({content_}, 0.5F);
    frame_.show("qianghua_02");
    // The order matters: this disables the start button and shows the present level, and zhuijia
    // then replaces both if there is food.
    qianghuaxiangqing();
    zhuijia();
}

void qh_startUpLayer::onExit() {
    // Leaving by fanhui drops the choice; handOver clears the flag to keep it. Without the hub,
    // the list is left alone.
    if (clearOnClose_ && zhujiemian::existing())
        gameData().materialPets.clear();
}

void qh_startUpLayer::qianghuaxiangqing() {
    panel_.show(base_);
    reachedLevel_->setText(levelText(base_->level, base_->maxLevel));
    start_->setEnabled(false);
}

void qh_startUpLayer::zhuijia() {
    const PetList& food = gameData().materialPets;
    if (food.empty())
        return;
    for (std::size_t i = 0; i < std::min(food.size(), slots_.size()); ++i)
        addBeside(heroItem::create(), slots_[i])->setData(food[i]);
    showReachlv();
    showSkillUpLVRate();
    showPrice(cost_, cost());
    gain_->setNumber(getAddExp());
    start_->setEnabled(true);
}

int qh_startUpLayer::getAddExp() const {
    return experienceGain(traitsOf(*base_), chosenFood());
}

int qh_startUpLayer::cost() const {
    // The same formula as in jh_zhuanshengLayer::updateNumData, so both screens name one price for
    // the same food.
    return enhancementCost(base_->level, static_cast<int>(gameData().materialPets.size()));
}

void qh_startUpLayer::showReachlv() {
    // With one level more than there is, a gain that runs over the top shows.
    tb_pet_template_ItemData taller = templateOf(*base_);
    // taller is a copy, so the table's own row keeps its maxlv. With a maxlv of 30, the level is
    // worked out against 31.
    ++taller.maxlv;
    const LevelProgress reached = petLevelReached(gameData(), taller, {base_->level, base_->exp}, getAddExp());
    reachedLevel_->setText(levelText(reached.level, taller.maxlv));
}

void qh_startUpLayer::showSkillUpLVRate() {
    skillChance_->setText(formatText("%d%%", skillUpChance(gameData(), traitsOf(*base_), chosenFood())));
}

std::optional<std::size_t> qh_startUpLayer::slotAt(eng::Vec2 point) const {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i]->isHit(point))
            return i;
    }
    return std::nullopt;
}

bool qh_startUpLayer::onTouchBegan(const eng::Touch& touch) {
    const eng::Vec2 point = touch.location;
    const bool onSlot = slotAt(point).has_value();
    // A flag left over from an earlier long press would swallow this tap in onTouchEnded.
    longPressShown_ = false;
    // The base's icon leaves its touches unclaimed, so that a short tap too opens its details.
    if (onSlot || panel_.iconPlace()->isHit(point))
        press_.began([this, point] { return longPressShown_ = showPetInfo(point); });
    return onSlot;
}

void qh_startUpLayer::onTouchEnded(const eng::Touch& touch) {
    press_.ended(touch);
    // A long press that opened the details must not open the food choice too. On an empty slot
    // showPetInfo returns false, so letting go still does.
    if (!longPressShown_)
        addCaiLiao();
}

bool qh_startUpLayer::showPetInfo(eng::Vec2 point) {
    const PetList& food = gameData().materialPets;
    const std::optional<std::size_t> slot = slotAt(point);
    // Slot i shows food[i]: with two pets chosen, slots 0 and 1 open details and slot 2 has none.
    if (slot && *slot >= food.size())
        return false;
    hub().openXiangQing(slot ? food[*slot].get() : base_.get());
    return true;
}

void qh_startUpLayer::handOver() {
    // onExit reads this when the layer closes, so it has to be set before the hub opens the next
    // screen.
    clearOnClose_ = false;
    gameData().setSelectItem(base_);
}

void qh_startUpLayer::addCaiLiao() {
    playClick();
    handOver();
    hub().openXuanzeBeibao();
}

void qh_startUpLayer::fanhui() {
    playClick();
    hub().openqh_beibao();
}

void qh_startUpLayer::strongBegin() {
    playClick();
    if (gameData().coin < cost())
        showNotice(getConfigOfchinese("not_enough_money"));
    else
        send_403(base_->chaid);
}

void qh_startUpLayer::send_403(int baseId) {
    if (gameData().materialPets.empty())
        return;
    Json::Value body = jsonObject({{"characterId", gameData().getCharactorId()}, {"tid", baseId}});
    // Food keys count from 1, while the plain tid is the base: food with chaid 41 and 57 goes out
    // as tid1 and tid2.
    int number = 0;
    for (const heroItemData* pet : gameData().materialPets)
        body[formatText("tid%d", ++number)] = pet->chaid;
    CData::showLoading();
    sendBody(cmd::kEnhance, body);
    GuideMgr::sendGuideIdMessage(kEnhancedStep);
}

void qh_startUpLayer::rec_403(const Reply& reply) {
    if (!stepDone(kEnhancedStep))
        GuideMgr::GetInstance()->setGuideIdState(kEnhancedStep, 1, true);
    if (!finishRequest(reply))
        return;
    gameData().successLevel = reply["successLevel"].asInt();
    // qh_effectLayer takes its icons from the food list, so the list has to outlive this layer.
    handOver();
    hub().openQiangHuaEffect();
}

void qh_startUpLayer::showGuide() {
    if (stepDone(kEnhancedStep))
        return;
    // Half the offset, matching the 0.5F by which onLoaded moves content_: an offset of 80 puts
    // the first target at y 290 - 40 = 250.
    const float drop = screenOffset() / 2;
    if (stepDue(9005, 9004))
        showPointer({.step = 9005,
                     .rect = {60, 290 - drop, 80, 80},
                     .finger = GuidePointer::Tilted,
                     .tip = GuideTip{{320, 500 - drop}, {320, 100}, MaskLayer::Short, {60, 8}},
                     .parent = eng::director().runningScene()},
                    eng::weakCall(this, &qh_startUpLayer::addCaiLiao));
    else if (stepDone(9007))
        showPointer({.mark = GuidePointer::Unmarked,
                     .rect = {430, 169 - drop, 160, 80},
                     .parent = eng::director().runningScene()},
                    eng::weakCall(this, &qh_startUpLayer::showStrengthen));
}

void qh_startUpLayer::showStrengthen() {
    playClick();
    send_403(base_->chaid);
}
