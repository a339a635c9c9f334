/*
 * Lists the help topics and opens one on a tap. onLoaded fetches the topics, the list then asks
 * fillRow for its rows, and onRowTapped adds a HelpCnt page as a child and gives it the looked-up
 * texts.
 */
#include "help/HelpIndex.h"

#include "PlayerMgr.h"
#include "TextLookup.h"
#include "help/HelpCnt.h"
#include "zhujiemian/zhujiemian.h"

void HelpIndexLayer::bind(eng::Binder& layout) {
    bindList(layout, "faq_title1", "faq_title2");
    layout.member("label_faq1", title_);
    layout.member("node_func", panel_);
    layout.member("sureBtn", closeArea_);
    layout.member("colorLayer", shade_);
}

void HelpIndexLayer::onLoaded() {
    // The topics must be in place before showPopupList, since rowCount reads them.
    topics_ = PlayerMgr::getHelpDataVec();
    shiftDown({panel_, templates().area}, 0.5F);
    shiftDown({shade_});
    showPopupList({.spacers = 0, .pressable = true, .touchPriority = priority::kPopup, .rowY = 0});
}

bool HelpIndexLayer::onTouchBegan(const eng::Touch& touch) {
    if (closeArea_->isHit(touch.location)) {
        playClick();
        closeScreen(this);
        hub().openzhuangtaiLoad();
    }
    // True is returned even for a touch outside the close area, so the layer claims that one as
    // well.
    return true;
}

void HelpIndexLayer::fillRow(Row& row, int index) {
    row.background("ccbResources/out_ui/u_05a.png");
    row.centredLabel(title_, getLanguageDec(topics_.at(index).title));
}

void HelpIndexLayer::onRowTapped(int index, eng::Vec2 /*point*/) {
    const HelpConfig& topic = topics_.at(index);
    if (const HelpCnt* page = addChild(HelpCnt::create()))
        page->getCntNode()->setHelpCnt(getLanguageDec(topic.title), getLanguageDec(topic.dec));
}
