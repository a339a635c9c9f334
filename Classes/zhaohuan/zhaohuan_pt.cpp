/*
 * Offers the common draw as two buttons, for one pet and for ten, and passes both to
 * zhaohuanManager::onPetDraw(), with a way back to the summon screen.
 */
#include "zhaohuan/zhaohuan_pt.h"

#include "zhaohuan/zhaohuanManager.h"
#include "zhujiemian/zhujiemian.h"

void Zhaohuan_ptLayer::bind(eng::Binder& layout) {
    frame_.bind(layout);
    layout.member("ui_node", content_);
    layout.button("zhaohuan_02_1ci", this, &Zhaohuan_ptLayer::drawOne);
    layout.button("zhaohuan_02_10", this, &Zhaohuan_ptLayer::drawTen);
    layout.button("fanhui", this, &Zhaohuan_ptLayer::fanhui);
}

void Zhaohuan_ptLayer::onLoaded() {
    frame_.show("zhaohuan_02");
    shiftDown({content_}, 0.5F);
}

void Zhaohuan_ptLayer::drawOne() {
    playClick();
    zhaohuanManager::getZhaohuanData()->onPetDraw(DrawType::Common, 1);
}

// Leads to the same question as drawOne(), since a common draw takes its count from the button
// pressed in that box.
void Zhaohuan_ptLayer::drawTen() {
    playClick();
    zhaohuanManager::getZhaohuanData()->onPetDraw(DrawType::Common, kTenDraw);
}

void Zhaohuan_ptLayer::fanhui() {
    playClick();
    hub().openZhaoHuan();
}
