/*
 * Holds small pieces that the map screens have in common: the seal on a row, access to the
 * selected stage, opening a map or chapter, and sizes and positions. The functions that open
 * something work from the level map's selection or the global open mode.
 */
#include "maoxian/MapParts.h"

#include "CData.h"
#include "battle/rules/Types.h"
#include "maoxian/LevelMapMgr.h"
#include "zhujiemian/zhujiemian.h"

namespace {

constexpr float kFirstRowAboveDescription = 620;

} // namespace

void ProgressSeal::bind(eng::Binder& layout) {
    layout.member("guanka_new01", fresh_);
    layout.member("guanka_clear01", cleared_);
    // Not every layout has this sprite, so add() checks it before use.
    layout.optionalMember("guanka_lock01", locked_);
}

void ProgressSeal::add(Row& row, State state) const {
    if (state == Cleared)
        row.sprite(cleared_, "ccbResources/out_ui/guanka_clear.png");
    else if (state == Locked && locked_)
        row.sprite(locked_, "ccbResources/out_ui/guanka_lock.png");
    else
        row.sprite(fresh_, "ccbResources/out_ui/guanka_new.png")->run(pulse());
}

const tb_zhanyi_ItemData* selectedStage() {
    const auto* stage = gameData().getZhanYi(levelMap().getSelectZhangJie(), levelMap().getSelectZhanYi());
    // An entry with id 0 counts as no stage, so callers need to test only for null.
    return stage && stage->id != 0 ? stage : nullptr;
}

void openMap(OpenMode map) {
    // Set before the call, which reads the mode to decide what to request.
    gameData().openMode = map;
    levelMap().send_aliveFB(true);
}

void openSelectedChapter() {
    if (levelMap().getSelectFBType() == DungeonType::Adventure)
        hub().openMaoxianPianzhang();
    else
        hub().openHuodongPianzhang();
}

void showChapterScenery(const eng::Node& scenery, int chapter) {
    // The pack has a scenery for every chapter of the table, and for no other.
    if (!gameData().getConfigOftb_zhangjie(chapter))
        return;
    // Chapter 3 gives maps/sky_3.png and maps/land_3.png; a part that the scenery lacks is
    // skipped.
    for (const char* part : {"sky", "land"})
        if (auto* picture = scenery.find<eng::Sprite>(part))
            picture->setPicture(formatText("maps/%s_%d.png", part, chapter));
}

float monsterScale(const configMonsterItem& monster) {
    return monster.viptype == battle::kBossType ? 0.5F : 1;
}

float firstRowY(const eng::Node* descriptionBlock) {
    // A block at y 100 with a screen offset of 20 puts the first row at 740.
    return descriptionBlock->y() + screenOffset() + kFirstRowAboveDescription;
}
