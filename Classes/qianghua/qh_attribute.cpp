/*
 * Animates the result of an enhancement by counting from before_, the selected record, to after_,
 * the hub's record. showInfoAfter runs on a schedule, moves the bar and calls showLevelUp at each
 * full bar, until showInfoEnd stops it. A touch takes the shortcut through skipToTheEnd, which
 * uses the same showInfoEnd. That step also makes the latest record the selected one.
 */
#include "qianghua/qh_attribute.h"

#include "CData.h"
#include "guide/GuidePointer.h"
#include "qianghua/GrowthEffect.h"
#include "widgets/PetCard.h"
#include "zhujiemian/zhujiemian.h"

namespace {

constexpr float kShareAFrame = 0.1F;
constexpr int kEvolutionLesson = 10000;
constexpr int kTutorialDone = 10005;

} // namespace

void qh_attributeLayer::bind(eng::Binder& layout) {
    panel_.bind(layout);
    frame_.bind(layout);
    layout.member("new_enhanced", figure_);
    layout.member("upSkillLv", skillRose_);
    layout.member("node_ui", content_);
    layout.button("fanhui", this, &qh_attributeLayer::fanhui);
    layout.button("continueEnhancedClick", this, &qh_attributeLayer::onContinueEnhancedClick);
}

void qh_attributeLayer::onLoaded() {
    // The tutorial keeps the bottom menu out of reach.
    takeTouches(stepDone(kTutorialDone) ? priority::kScreen + 1 : priority::kScreen);
    shiftDown({content_}, 0.5F);
    frame_.show("qianghua_04");
    qianghuaxiangqing();
}

// A record with chaid 0 means that the hub has no such pet, and before_ is used instead. after_ is
// initialised through this, so before_ must be declared ahead of it.
eng::Ref<heroItemData> qh_attributeLayer::latestRecord() const {
    const PetRef pet = hub().getPetInfo(before_->chaid);
    return pet->chaid != 0 ? pet : before_;
}

void qh_attributeLayer::qianghuaxiangqing() {
    showFigure(figure_, before_->tempid);
    showInfoBefore(before_);
    schedule(&qh_attributeLayer::showInfoAfter);
}

void qh_attributeLayer::showInfoBefore(heroItemData* pet) {
    panel_.show(pet);
    skillRose_->setVisible(false);
}

void qh_attributeLayer::showInfoAfter() {
    // Below the last level the bar runs to 1, and in the last to the share that after_ holds. From
    // level 4 at 0.95 to level 5 at 0.3, one frame fills the bar to 1, the next sets level 5 and
    // share 0, and further frames climb to 0.3.
    const bool inLastLevel = shownLevel_ == after_->level;
    const float goal = inLastLevel ? experienceShare(*after_) : 1;
    if (shownLevel_ > std::min(after_->level, after_->maxLevel) || (inLastLevel && share_ >= goal))
        return showInfoEnd();

    if (share_ >= 1)
        showLevelUp();
    else
        share_ = std::min(share_ + kShareAFrame, goal);
    panel_.showExperience(share_, levelNeed_);
    panel_.numbers().skillLevel->setText(levelText(after_->skilllv, after_->skillMaxLevel));
    skillRose_->setVisible(after_->skilllv != before_->skilllv);
}

void qh_attributeLayer::showLevelUp() {
    const tb_pet_template_ItemData& kind = templateOf(*before_);
    ++shownLevel_;
    share_ = 0;
    levelNeed_ = gameData().getConfigOftb_pet_experience(shownLevel_, kind.exp_type);

    // hp_lv, atk_lv and reply_lv are taken from after_ at once; only the level is counted up.
    const PetStats stats = petStats(kind, shownLevel_, {after_->hp_lv, after_->atk_lv, after_->reply_lv});
    const PetNumbers& numbers = panel_.numbers();
    numbers.level->setText(levelText(shownLevel_, after_->maxLevel));
    numbers.hp->setNumber(stats.hp);
    numbers.attack->setNumber(stats.attack);
    numbers.recovery->setNumber(stats.reply);
    play("levelUp");
}

void qh_attributeLayer::showInfoEnd() {
    animationFinished_ = true;
    unschedule(&qh_attributeLayer::showInfoAfter);
    after_ = latestRecord();
    gameData().setSelectItem(after_);
    if (after_->level >= after_->maxLevel)
        hub().huanshou_cishu();
    showGuide(*after_);
    PlayerMgr::GetInstance()->setSoundEffect(PlayerMgr::SE_CHENGGONG);
}

void qh_attributeLayer::skipToTheEnd() {
    // Must come first: it refreshes after_, which the next line shows.
    showInfoEnd();
    showInfoBefore(after_);
}

bool qh_attributeLayer::onTouchBegan(const eng::Touch& /*touch*/) {
    skipToTheEnd();
    return true;
}

void qh_attributeLayer::onContinueEnhancedClick() {
    // Until kEvolutionLesson is done the button only skips ahead, which leads to showGuide;
    // afterwards it does nothing while the counting runs.
    if (!stepDone(kEvolutionLesson))
        skipToTheEnd();
    else if (animationFinished_)
        hub().openqh_startup();
}

void qh_attributeLayer::fanhui() {
    playClick();
    if (stepDone(kEvolutionLesson))
        hub().openqh_beibao();
    else
        skipToTheEnd();
}

void qh_attributeLayer::showGuide(const heroItemData& pet) {
    GuideMgr* guide = GuideMgr::GetInstance();
    if (pet.level >= pet.maxLevel && pet.star < pet.maxStar && stepDue(20004, kTutorialDone))
        guide->showSkewDialog(20004, MaskLayer::Short, guideToEvolution, {0, -158}, {100, -150});
    if (stepDue(kEvolutionLesson, 9008))
        guide->showSkewDialog(kEvolutionLesson, MaskLayer::Third, guideToEvolution, {0, -188}, {30, -180});
}

void qh_attributeLayer::guideToEvolution() {
    // qh_mainLayer::showGuide asks about step 10001 before it points at the evolution row, so the
    // step is set before the hub moves on.
    GuideMgr::GetInstance()->setCurGuideId(10001);
    hub().click_zendraxBtn();
}
