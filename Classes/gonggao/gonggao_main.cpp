/*
 * Lists the current bulletins and remembers in the settings store which of them were opened. Rows
 * and taps share one index into the game data's bulletin list, so that list must not change
 * between drawing and tapping. A tap records the choice, clears the new mark and has the hub open
 * the content, while the confirm button leads on to the home page.
 */
#include "gonggao/gonggao_main.h"

#include "CData.h"
#include "engine/storage/Preferences.h"
#include "gonggao/BulletinPicture.h"
#include "zhujiemian/zhujiemian.h"

namespace {

const bulletinContents& bulletinAt(int index) {
    return gameData().getCurBulletinContents().at(index);
}

/// The key of the settings store that says whether the player has opened the bulletin.
std::string openedKey(const bulletinContents& bulletin) {
    // Bulletin 7 gives "bulletin_7". The key holds no user id, so accounts on one device share the
    // mark.
    return formatText("bulletin_%d", bulletin.id);
}

} // namespace

void gonggaoLayer::bind(eng::Binder& layout) {
    bindList(layout, "bulletin_title1", "bulletin_title2");
    layout.member("label_title", title_);
    layout.member("gonggao_new1", newMark_);
    layout.button("gonggao_queren", this, &gonggaoLayer::sure);
}

void gonggaoLayer::onLoaded() {
    shiftDown({this}, 0.5F);
    showPopupList({.spacers = 0, .rowY = 0});
    hub().showSpecialLoading(true);
}

void gonggaoLayer::sure() {
    // The home page shows the team's leader, so it has to wait for the teams.
    if (!hub().getTeamInfo().get(1))
        return;
    playClick();
    hub().openzhuangtaiLoad();
}

int gonggaoLayer::rowCount() {
    return static_cast<int>(gameData().getCurBulletinContents().size());
}

void gonggaoLayer::fillRow(Row& row, int index) {
    const bulletinContents& bulletin = bulletinAt(index);
    row.add(bulletinPicture(bulletin.titleImage), templates().firstRow);
    row.label(title_, getLanguageDec(bulletin.title));
    if (eng::preferences().getInt(openedKey(bulletin)) == 0)
        row.sprite(newMark_, "ccbResources/out_ui/gonggao_new.png")->run(pulse());
}

void gonggaoLayer::onRowTapped(int index, eng::Vec2 /*point*/) {
    gameData().setSelectBulletinIndex(index);
    // Stored before the refresh, because fillRow() reads this key to decide on the new mark.
    eng::preferences().setInt(openedKey(bulletinAt(index)), 1);
    list()->refreshRow(index);
    hub().openBulletinContent();
}
