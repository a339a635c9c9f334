/*
 * Puts the shared widgets on the screen and takes a picture of each state. The first tour goes
 * through the boxes and the loading overlay above the login screen, closing each box before the
 * next is shown. The second clears the scene and lays out sample cells in a grid, with the
 * level-up widget below them.
 */
#include "CData.h"
#include "RichTextTip/RichTextTip.h"
#include "tests/support/Tour.h"
#include "widgets/CustomPopTest.h"
#include "widgets/heroItem.h"
#include "widgets/upLevel.h"

namespace {

using TourWidgets = test::Tour<>;
INSTANTIATE_TOUR(TourWidgets);

TEST_P(TourWidgets, Overlays) {
    launchToLogin();
    wait(1);
    showNotice(getConfigOfchinese("name_empty"));
    shot("box-notice");
    CustomPopTest::show("One summon costs 200 friendship points. You can afford 12.", "Friendship summon",
                        {"Once", [] {}}, {"Ten times", [] {}}, {"Cancel", [] {}});
    shot("box-three-buttons");
    CustomPopTest::closeTip();
    showDescription("1. Smash an egg to win what is inside it.\n\n2. The finer the egg, the finer its prize.");
    shot("box-description");
    CustomPopTest::closeTip();

    RichTextTip* box = scene()->addChild(RichTextTip::create());
    box->addRichText("Among the pets that you have chosen are ", eng::kWhite);
    box->addRichText("some of four stars or more", {255, 0, 0});
    box->addRichText(". Sell them all for 1200 coins?", eng::kWhite);
    box->showUI("Sell pets", {BoxButton{"No", [] {}}, {}, {"OK", [] {}}});
    shot("box-rich-text");
    tap("cancel");

    CData::showLoading();
    wait(0.7);
    shot("loading");
}

TEST_P(TourWidgets, CellsAndLevelUp) {
    launchToLogin();
    scene()->removeAllChildren();
    scene()->addChild(eng::ColorLayer::create({59, 53, 133}))->setCoversWindow(true);
    const auto cell = [this](int column, int row) {
        // Columns run right and rows run down: column 4 of row 3 stands at (550, 460).
        return scene()->addAt(heroItem::create(), {90 + 115 * column, 850 - 130 * row});
    };
    for (int i = 0; i < 5; ++i) {
        const auto pet = heroItemData::fromJson(
            jsonObject({{"chaid", 1}, {"tempid", i + 1}, {"level", 10 + i}, {"lock_status", i % 2}}));
        // Levels run from 10 to 14, every second pet is locked and only the fourth is hazy.
        cell(i, 0)->setData(pet, {.hazy = i == 3, .lock = true, .level = true});
        // The shift multiplies by 16 each time, giving 5, 80, 1280, 20480 and 327680, so short and
        // long amounts are both seen.
        cell(i, 1)->setDataByMoney(i, 5 << (4 * i));
        cell(i, 2)->setDataByTickets(i + 2, i);
        cell(i, 3)->setDataByStuff(i + 1, i);
    }
    scene()->addAt(upLevel::create(), {320, 180});
    wait(0.5);
    shot("cells");
}

} // namespace
