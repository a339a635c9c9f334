/*
 * Runs the hub calls behind the home and map buttons; a full bag stops the map request after the
 * background has changed.
 */
#include "zhujiemian/Shortcuts.h"

#include "CData.h"
#include "maoxian/MapParts.h"
#include "zhujiemian/zhujiemian.h"

void returnHome() {
    gameData().openMode = OpenMode::Home;
    hub().send_2307();
    hub().openzhuangtaiLoad();
}

void enterStageMap(OpenMode mode) {
    hub().setGameBG(false);
    if (!hub().checkBagRoom())
        return;
    openMap(mode);
}
