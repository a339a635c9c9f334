/*
 * Previews and requests the evolution of one pet. The source pet, its template and the preview are
 * fixed when the layer is constructed; onLoaded draws both sides, the materials, the price and the
 * list of what is lacking. jinhua sends the evolve request, and rec_404 takes the reply, passes
 * the new pet's id to the hub and opens the effect. preview_ is null for a final form, so code
 * that uses it tests it first.
 */
#include "jinhua/jh_startup.h"

#include "CData.h"
#include "engine/text/DigitLabel.h"
#include "guide/GuidePointer.h"
#include "net/Requests.h"
#include "rules/GrowthRules.h"
#include "rules/Milestones.h"
#include "sucai/Materials.h"
#include "widgets/PetCard.h"
#include "widgets/Row.h"
#include "zhujiemian/zhujiemian.h"

namespace {

constexpr int kFirstCountTag = 100;
constexpr float kWidestCount = 100;

std::string levelOfHighest(const heroItemData& pet) {
    return formatText("%d / %d", pet.level, pet.maxLevel);
}

} // namespace

void jh_startupLayer::bind(eng::Binder& layout) {
    frame_.bind(layout);
    before_.bind(layout, "1");
    after_.bind(layout, "2");
    layout.member("micon", sourceIcon_);
    layout.member("micon6", previewIcon_);
    layout.member("stars1", sourceStars_);
    layout.member("stars2", previewStars_);
    layout.members("micon%d", materials_);
    layout.members("show_count%d", countPlaces_);
    layout.member("coin", price_);
    layout.member("label_tip", reasons_);
    layout.member("node_tip", reasonBlock_);
    layout.member("jinhuaNode", evolveBlock_);
    layout.member("node_ui", content_);
    layout.button("fanhui", this, &jh_startupLayer::fanhui);
    layout.button("jinhua", this, &jh_startupLayer::jinhua);
    layout.button("mubiao", this, &jh_startupLayer::mubiao);
    layout.button("micon", this, &jh_startupLayer::source);
    layout.button("sucai", this, &jh_startupLayer::stuffInfo);
}

void jh_startupLayer::onLoaded() {
    listen(cmd::kEvolve, this, &jh_startupLayer::rec_404);
    shiftDown({content_}, 0.5F);
    frame_.show("jinhua_02");
    showItemInfoByBefore();
    showStuff();
    showPrice(price_, kind_.reitemmoney);
    showItemInfoByAfter();
    showLackReason();
}

void jh_startupLayer::showItemInfoByBefore() {
    sourceIcon_->setPictures(gameData().getPetIcomName(source_->tempid));
    addStarRow(sourceStars_, *source_);
    before_.show(*source_);
    // Evolving takes a pet at its highest level. Below it, say at 30 of 40, the level that show
    // wrote is replaced by "30 / 40" in the colour for a shortage, so this must follow show.
    if (source_->level < source_->maxLevel) {
        before_.level->setText(levelOfHighest(*source_));
        before_.level->setColor(sufficiencyColor(false));
    }
}

// Builds a pet for display only, so both ids are the template's. Level and ordskilllv start again
// at 1, while the three _lv values carry over from the source and also enter the new stats.
eng::Ref<heroItemData> jh_startupLayer::createAfterItemData() const {
    const tb_pet_template_ItemData* next = gameData().getConfigOftb_pet_template(kind_.growpet);
    if (!next)
        return nullptr;
    const PetStats stats = evolvedStats(kind_, *next, {source_->hp_lv, source_->atk_lv, source_->reply_lv});
    return zhujiemian::createPetData(jsonObject({
        {"chaid", next->id},
        {"tempid", next->id},
        {"level", 1},
        {"ordskilllv", 1},
        {"skilllv", evolvedSkillLevel(kind_, *next, source_->skilllv)},
        {"hp", stats.hp},
        {"attack", stats.attack},
        {"reply", stats.reply},
        {"hp_lv", source_->hp_lv},
        {"atk_lv", source_->atk_lv},
        {"reply_lv", source_->reply_lv},
    }));
}

void jh_startupLayer::showItemInfoByAfter() {
    if (!preview_)
        return;
    previewIcon_->setPictures(gameData().getPetIcomName(preview_->tempid));
    addStarRow(previewStars_, *preview_);
    // The skill level is marked as the top by the next form's own skill, so that a skill that changes shows the 1 it
    // starts again at, even when the old one was at its top.
    after_.show(*preview_);
    after_.level->setText(levelOfHighest(*preview_));
}

void jh_startupLayer::showStuff() {
    for (std::size_t place = 0; place < kMaterialKinds; ++place) {
        if (kind_.reitemid[place] != 0)
            showStuffImage(place);
    }
}

void jh_startupLayer::showStuffImage(std::size_t place) {
    const int owned = hub().getStuffCount(kind_.reitemid[place]);
    const int needed = kind_.reitemcount[place];
    eng::DigitLabel* count = addBeside(heroItem::getNumberSprite(owned), countPlaces_[place]);
    count->setText(formatText("%d/%d", owned, needed));
    // The text must be set first, as the width depends on it. Only the horizontal scale shrinks: a
    // count 125 wide gets at most 100 / 125 = 0.8, while one 80 wide would allow 1.25 and so keeps
    // a scale of 1.
    count->setScaleX(std::min(count->scaleX(), kWidestCount / count->width()));
    count->setColor(sufficiencyColor(owned >= needed));
    count->setTag(kFirstCountTag + static_cast<int>(place));
    materials_[place]->setPictures(materialPicture(kind_.reitemid[place]));
}

bool jh_startupLayer::stuffIsLack() const {
    return hasMaterials(hub().materialCounts(), kind_.reitemid, kind_.reitemcount);
}

// Joins the shortages into one text, so several can show at once. An empty text means the
// evolution may go ahead, and exactly one of the two blocks is made visible.
void jh_startupLayer::showLackReason() {
    std::string reasons;
    if (gameData().coin < kind_.reitemmoney)
        reasons += getConfigOfchinese("moneyLack");
    if (source_->level < source_->maxLevel)
        reasons += getConfigOfchinese("petNoFullMax");
    if (!stuffIsLack())
        reasons += getConfigOfchinese("stuffLack");
    // Replaces the text instead of adding to it: with no next form the other shortages do not
    // matter.
    if (!preview_)
        reasons = getConfigOfchinese("evolve_finalForm");
    reasons_->setText(reasons);
    reasonBlock_->setVisible(!reasons.empty());
    evolveBlock_->setVisible(reasons.empty());
}

void jh_startupLayer::fanhui() {
    playClick();
    hub().openjh_beibao();
}

void jh_startupLayer::source() {
    playClick();
    hub().openXiangQing(source_->chaid);
}

void jh_startupLayer::mubiao() {
    playClick();
    if (preview_)
        hub().openXiangQing(preview_.get());
}

void jh_startupLayer::stuffInfo(eng::Node* button) {
    // Tags count from 1. A tag of 0 gives -1, which the cast turns into a huge number, so the
    // single upper bound rejects it too.
    const auto place = static_cast<std::size_t>(button->tag() - 1);
    if (place >= kMaterialKinds || kind_.reitemid[place] == 0)
        return;
    gameData().setSelectItem(source_);
    hub().openStuffInfo(kind_.reitemid[place]);
}

void jh_startupLayer::jinhua() {
    playClick();
    send_404();
}

void jh_startupLayer::send_404() {
    sendAndWait(cmd::kEvolve, {{"tid", source_->chaid}});
}

// Closes the overlay and settles the tutorial step before looking at the result, so both happen
// for a refusal as well.
void jh_startupLayer::rec_404(const Reply& reply) {
    CData::closeLoading();
    if (!stepDone(milestone::kMainTutorialOver)) {
        GuideMgr::GetInstance()->setGuideIdState(milestone::kMainTutorialOver, 1, true);
        hub().openDailyTaskMsg();
    }
    if (!reply.ok())
        return;
    // jh_effectLayer reads the selected pet when it loads, and jh_effect reads the new id when it
    // completes, so both are set before the effect opens.
    gameData().setSelectItem(source_);
    hub().setJinHuaAfterPetId(reply.data().asInt());
    hub().openJinHuaEffect();
    hub().huanshou_cishu();
    zhujiemian::send_2306();
}

void jh_startupLayer::showGuide() {
    if (!stepDue(milestone::kMainTutorialOver, 10004))
        return;
    // With the block at 200 and a screen offset of 40, y is 200 + 180 + 20 = 400 and the tip
    // stands at 630.
    const float y = frame_.descriptionBlock()->y() + 180 + screenOffset() / 2;
    showPointer({.step = milestone::kMainTutorialOver,
                 .mark = GuidePointer::Unmarked,
                 .rect = {240, y, 160, 80},
                 .finger = GuidePointer::Tilted,
                 .tip = GuideTip{{340, y + 230}, {300, 100}, MaskLayer::Short, {60, 8}, 10}},
                eng::weakCall(this, &jh_startupLayer::showEvolution));
}

void jh_startupLayer::showEvolution() {
    jinhua();
    GuideMgr::sendGuideIdMessage(milestone::kMainTutorialOver);
}
