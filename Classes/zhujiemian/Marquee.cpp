/*
 * Moves a label or a waiting broadcast from right to left in rounds. Each call clears the round
 * before it, chooses what to show and starts one action sequence, whose last step calls the
 * function again; a label without a parent ends the chain.
 */
#include "zhujiemian/Marquee.h"

#include "engine/scene/Director.h"
#include "gonggao/CSystemMsgMgr.h"

namespace act = eng::act;

namespace {

constexpr float kPointsPerSecond = 64;
constexpr float kPauseSeconds = 3;
constexpr int kRowZ = 2;
constexpr int kRowTag = 101;
constexpr int kRoundAction = 101;

/// One round of a node, whose x goes from `start` over `middle` to `end`. It starts the label's next.
void runRound(eng::Node* node, eng::Label* label, float start, float middle, float end, eng::Callback onRead) {
    // Both moves keep one speed: with a window of 640 and a row of 256, x first goes from 640 to
    // 192, which is 448 points in 7 seconds.
    node->setX(start);
    node->run(act::sequence({
                  act::moveBy((start - middle) / kPointsPerSecond, {middle - start, 0}),
                  act::delay(kPauseSeconds),
                  act::call(std::move(onRead)),
                  act::moveBy((middle - end) / kPointsPerSecond, {end - middle, 0}),
                  act::call(label, [label] { recursionPaoMaDeng(label); }),
              }),
              kRoundAction);
}

} // namespace

void recursionPaoMaDeng(eng::Label* label) {
    eng::Node* parent = label->parent();
    if (!parent)
        return;
    // A call from outside may come in mid-round; without this, two rounds could move the label at
    // once.
    label->stopAction(kRoundAction);
    parent->removeChildByTag(kRowTag);

    const float window = eng::director().windowSize().width;
    const CBseeMsgArr* broadcast = CSystemMsgMgr::GetInstance()->getFrontMsg();
    label->setVisible(!broadcast);
    if (broadcast) {
        CSpellNode* row = parent->addChild(broadcast->getSpellNode(), kRowZ, kRowTag);
        const float width = row->GetContentSize().width;
        row->setY(label->y() - label->height() / 2);
        // The row is placed by its left edge, while the label below is placed by its centre.
        runRound(row, label, window, (window - width) / 2, 2 - width,
                 [] { CSystemMsgMgr::GetInstance()->msgScrollOver(); });
    } else {
        label->setAnchor({0.5F, 0.5F});
        runRound(label, label, window + label->width() / 2, window / 2, -label->width() / 2, [] {});
    }
}
