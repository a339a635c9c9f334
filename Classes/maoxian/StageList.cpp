/*
 * Builds the rows of a stage list and reacts to taps on them. bind collects model widgets from the
 * layout, and each row gets its parts placed after those models. showStages stores the stages, and
 * from then on the row methods find a stage by its index in that list. A tap on a row or on its
 * information button first records the stage as the selected one, and only then moves on.
 */
#include "maoxian/StageList.h"

#include "CData.h"
#include "TextLookup.h"
#include "engine/ui/Button.h"
#include "maoxian/LevelMapMgr.h"
#include "widgets/CustomPopTest.h"
#include "zhujiemian/zhujiemian.h"

namespace {

/// The monster whose fall wins the first wave that has one; 0 when none has.
int getBossId(const tb_zhanyi_ItemData& stage) {
    for (const int id : stage.mconfig) {
        // An id of 0 is skipped without a lookup, and a wave that the table lacks is passed over
        // like one without a condition.
        const auto* wave = id != 0 ? gameData().getConfigOftb_mconfig(std::to_string(id)) : nullptr;
        if (wave && wave->vic_conditions != 0)
            return wave->vic_conditions;
    }
    return 0;
}

void addStarNode(Row& row, const eng::Node* model) {
    row.sprite(model, "ccbResources/out_ui/star_star2.png");
}

std::string captioned(const char* key, int number) {
    return formatText("%s%d", getConfigOfchinese(key), number);
}

} // namespace

void StageList::bind(eng::Binder& layout) {
    bindList(layout, "guanka_01", "guanka_02");
    seal_.bind(layout);
    layout.members("star%d", stars_);
    layout.member("scenery", scenery_);
    layout.member("boss1", boss_);
    layout.member("xiangqing", infoButton_);
    layout.member(look_.captionMember, infoCaption_);
    layout.member("label_biaoti", title_);
    layout.member("label_title", name_);
    layout.member("label_energy", energy_);
    layout.member("label_bureau", waves_);
    layout.button("fanhui", this, &StageList::fanhui);
}

StageList::Stages StageList::chapterStages() {
    const auto* stages = gameData().getConfigOftb_zhanyi(levelMap().getSelectZhangJie());
    // The caller gets its own vector, which it may cut or reorder without changing the table. The
    // pointers in it still refer to the table's rows.
    return stages ? *stages : Stages();
}

void StageList::showStages(Stages stages) {
    // rowCount and fillRow read stages_, so it has to be in place before showList is called.
    stages_ = std::move(stages);
    title_->setText(levelMap().getNameZhangJie());
    shiftDown({scenery_});
    showChapterScenery(*scenery_, levelMap().getSelectZhangJie());
    showList(look_.descriptionKey, {.slideIn = true, .wholeGap = true});
}

void StageList::fillRow(Row& row, int index) {
    const tb_zhanyi_ItemData& stage = *stages_[index];
    row.node()->setTag(stage.id);
    row.background(look_.rowPicture);
    showGateStar(row, progress_.starCount(stage.id));
    // A stage whose boss has no row in the monster table simply goes without the picture.
    if (const auto* boss = gameData().getConfigOfMonster(getBossId(stage)))
        row.sprite(boss_, CData::getBallName(boss->icon));
    seal_.add(row, stateOf(stage));
    row.label(name_, getLanguageDec(stage.name));
    row.label(energy_, captioned("text_tili", levelMap().energyCost(stage)));
    row.label(waves_, captioned("text_jushu", LevelMapMgr::getBureauByZhanYi(stage.yid, stage.id)));
    showInfoButton(row, stage.id);
}

// Uses the first `count` models, whichever conditions were met: with 2 stars won, places 0 and 1
// are filled even if the second condition is the one that failed. The count must not exceed the
// three models.
void StageList::showGateStar(Row& row, int count) const {
    for (int star = 0; star < count; ++star)
        addStarNode(row, stars_[star]);
}

void StageList::showInfoButton(Row& row, int stage) const {
    eng::Button* button = row.add(eng::Button::create(look_.buttonPicture), infoButton_);
    button->setTag(stage);
    // The handler keeps the stage's id by value, so it depends neither on the row nor on the
    // index.
    button->setHandler([stage](eng::Button*) { openGateInfo(stage); });
    eng::Label* caption = button->addChild(labelLike(infoCaption_, infoCaption_->text()));
    caption->setAnchor({0.5, 0.5});
    // The caption is a child of the button, so its position counts from the button's own corner.
    // The animation below is a child of the row instead, and therefore takes the button's position
    // in the row.
    caption->setPosition(button->size().middle());
    if (progress_.canClaim(stage))
        LevelMapMgr::showGameLevelsInfoAni(button->position(), row.node());
}

// A passed stage stays Cleared even if the player's level is below its need_level. The level
// matters only for the others: at level 9, a stage that needs 10 is Locked.
ProgressSeal::State StageList::stateOf(const tb_zhanyi_ItemData& stage) const {
    if (progress_.isPassed(stage.id))
        return ProgressSeal::Cleared;
    return gameData().playerRecord.level < stage.need_level ? ProgressSeal::Locked : ProgressSeal::Fresh;
}

void StageList::onRowTapped(int index, eng::Vec2 /*point*/) {
    const tb_zhanyi_ItemData& stage = *stages_[index];
    const PlayerRecord& player = gameData().playerRecord;
    playClick();
    levelMap().setSelectZhanYi(stage.id);
    // The first obstacle found is the only one reported, so a player short of both energy and
    // level hears about the energy. The stage stays selected even when the battle is refused.
    if (player.tili < levelMap().energyCost(stage))
        LevelMapMgr::showLackOfEnergy();
    else if (hub().isBagFull())
        hub().packageFull();
    else if (player.level < stage.need_level)
        showNotice(doChinese("Level_Lack", stage.need_level));
    else
        LevelMapMgr::send_employInfo();
}

void StageList::openGateInfo(int stage) {
    playClick();
    levelMap().setSelectZhanYi(stage);
    hub().openGameLevelsInfo();
}
