/*
 * Lists the reached stages of the selected chapter with the furthest on top, and shortly
 * afterwards shows the tutorial pointer that is due, if there is one. The pointers aim at places
 * computed from the description block, not at the row objects, so they depend on the order set up
 * in onLoaded. A battle pointer selects the first row's stage and sets out for it. The last
 * pointer leads to the information button of a stage whose star reward waits.
 */
#include "maoxian/mx_pianzhang.h"

#include "CData.h"
#include "guide/GuideMgr.h"
#include "maoxian/LevelMapMgr.h"
#include "zhujiemian/zhujiemian.h"

#include <algorithm>

namespace {

/// The rows have slid in by then.
constexpr float kGuideDelay = 0.3F;
constexpr int kStarRewardStep = 20006;
/// How far the information buttons of the first rows lie above the description.
constexpr std::array<float, 5> kInfoButtonHeights = {530, 400, 270, 140, 10};

void markDone(std::initializer_list<int> steps) {
    for (const int step : steps)
        GuideMgr::GetInstance()->setGuideIdState(step, 1, false);
}

} // namespace

mx_pianzhangLayer::mx_pianzhangLayer()
    : StageList({.rowPicture = "ccbResources/out_ui/zhangjie_pt.png",
                 .buttonPicture = "ccbResources/out_ui/zhangjie_btn2.png",
                 .captionMember = "label_ptstar",
                 .descriptionKey = "guanka_pt02"}) {}

void mx_pianzhangLayer::bind(eng::Binder& layout) {
    StageList::bind(layout);
    layout.member("shuoming", description_);
}

void mx_pianzhangLayer::onLoaded() {
    Stages reached = chapterStages();
    // This can only shorten the list, as the count never exceeds the chapter's stages. A longer
    // one would gain null pointers, which fillRow dereferences.
    reached.resize(levelMap().getZhanYiShowCount(levelMap().getSelectZhangJie()));
    // Stages 1 to 4 appear as 4, 3, 2, 1, which puts the next one to play in the first row, where
    // the battle pointers aim.
    std::ranges::reverse(reached);
    showStages(std::move(reached));
    scheduleOnce(&mx_pianzhangLayer::showGuide, kGuideDelay);
}

void mx_pianzhangLayer::fanhui() {
    playClick();
    hub().openMaoxianZhanchang();
}

// A won lesson comes back to this list, and skips the steps that lead here from the home page. A lost one takes them.
void mx_pianzhangLayer::showGuide() {
    // The test for an empty list also protects showFriendLyForces, which takes the front stage
    // without asking.
    if (stepDone(kStarRewardStep) || stages().empty())
        return;
    if (stepDue(4002, 4001)) {
        guideToBattle(4002, nullptr);
    } else if (stepDue(5000, 4011)) {
        // 5000 and 5200 are the steps that the next branch asks for, so a visit after this one can
        // pick up at 5001.
        markDone({5100, 5200, 5000});
        guideToBattle(5001, this);
    } else if (stepDue(5001, 5000) && stepDone(5200)) {
        guideToBattle(5001, this);
    } else if (stepDue(6000, 5011)) {
        // 6000 is not marked here, because the pointer itself carries that step. The branches for
        // 5000 and 7000 mark theirs and point with the following one.
        markDone({6100, 6200});
        guideToBattle(6000, nullptr);
    } else if (stepDue(7000, 6003)) {
        markDone({7100, 7200, 7000});
        const float y = firstRowY(frame().descriptionBlock()) - 180;
        guideToSelectBattleId(7001, this, GuideTip{{340, y}, {400, 100}, MaskLayer::Third, {40, 12}});
    } else if (stepDue(7001, 7000) && stepDone(7200)) {
        guideToBattle(7001, this);
    } else if (stepDone(10007)) {
        guideToReceiveStarAward();
    }
}

void mx_pianzhangLayer::guideToBattle(int step, eng::Node* parent) {
    gameData().openMode = OpenMode::AdventureStages;
    guideToSelectBattleId(step, parent);
}

void mx_pianzhangLayer::guideToSelectBattleId(int step, eng::Node* parent, std::optional<GuideTip> tip) {
    showPointer(
        {.step = step, .rect = {80, firstRowY(frame().descriptionBlock()), 526, 92}, .tip = tip, .parent = parent},
        eng::weakCall(this, &mx_pianzhangLayer::showFriendLyForces));
}

// Unlike a tap on the row, this goes on without looking at energy, bag or level.
void mx_pianzhangLayer::showFriendLyForces() {
    levelMap().setSelectZhanYi(stages().front()->id);
    LevelMapMgr::send_employInfo();
}

void mx_pianzhangLayer::guideToReceiveStarAward() {
    // The search runs from the top row down, so with several rewards waiting the pointer takes the
    // furthest stage's.
    const auto found = std::ranges::find_if(stages(), [this](auto* stage) { return progress().canClaim(stage->id); });
    if (found == stages().end())
        return;
    const int stage = (*found)->id;
    levelMap().setSelectZhanYi(stage);

    const auto row = found - stages().begin();
    const float lift = screenOffset() / 30;
    // Only the first five rows have a known height; for a later one the target's y is 0.
    const eng::Vec2 target{
        530, row < std::ssize(kInfoButtonHeights) ? description_->y() + kInfoButtonHeights[row] + lift : 0};
    // The tip goes below a high target and above a low one. With a lift of 0, a target at 530 puts
    // it at 330, and one at 400 puts it at 470.
    const float tipY = target.y + (target.y > 480 ? -200 - lift : lift + 70);
    showPointer({.step = kStarRewardStep,
                 .mark = GuidePointer::Unreported,
                 .rect = {target.x - 50, target.y - 25, 98, 67},
                 .finger = GuidePointer::NoFinger,
                 .tip = GuideTip{{360, tipY}, {420, 100}, MaskLayer::Normal, {30, 33}, -40},
                 .parent = this},
                [stage] { openGateInfo(stage); })
        ->showFingerAni(true, target);
}
