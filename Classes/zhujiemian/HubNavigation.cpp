/*
 * Opens and removes the hub's screens according to the flags in their table rows. open records
 * each host in screens_, and the lookups count a host only while it is still a child of the hub,
 * so a screen may close itself without reporting it.
 */
#include "zhujiemian/HubNavigation.h"

#include "CData.h"
#include "maoxian/MapParts.h"
#include "widgets/CustomPopTest.h"
#include "widgets/heroItemData.h"
#include "zhujiemian/ScreenTable.h"
#include "zhujiemian/StatusRules.h"

bool HubNavigation::open(HubScreen kind, int argument) {
    const ScreenRule& rule = ruleOf(kind);
    if (rule.has(ScreenRule::kGuarded) && isOpen(kind))
        return false;

    if (rule.has(ScreenRule::kClick))
        playClick();
    if (!rule.has(ScreenRule::kOverlay))
        removeChild1();
    // The previous screens are already gone here unless the row is an overlay, so a maker that
    // returns null leaves them closed.
    eng::Node* host = rule.make(argument);
    if (!host)
        return false;

    std::erase_if(screens_, [this](const OpenScreen& other) { return !other.host || other.host->parent() != this; });
    screens_.push_back({kind, host});
    if (!rule.has(ScreenRule::kNotCurrent))
        current_ = host;
    addChild(host, rule.z);
    if (rule.has(ScreenRule::kPlain))
        setGameBG(false);
    return true;
}

void HubNavigation::removeChild1() {
    current_ = nullptr;
    // The exchange empties screens_ and the loop walks the old list, so the screens to be kept can
    // be pushed back without disturbing the iteration.
    for (const OpenScreen& open : std::exchange(screens_, {})) {
        if (ruleOf(open.kind).has(ScreenRule::kUnslotted))
            screens_.push_back(open);
        else
            removeChild(open.host);
    }
    eng::pictures().dropUnused();
}

eng::Node* HubNavigation::currentScreen() const {
    return current_ && current_->parent() == this ? current_.get() : nullptr;
}

eng::Node* HubNavigation::screen(HubScreen kind) const {
    for (const OpenScreen& open : screens_) {
        if (open.kind == kind && open.host && open.host->parent() == this)
            return open.host;
    }
    return nullptr;
}

void HubNavigation::openXiangQing(heroItemData* pet) {
    // The details screen gets no argument from open, so the selection has to be set before it is
    // made.
    gameData().setSelectItem(pet);
    open(HubScreen::PetDetails);
}

void HubNavigation::openHuodongZhanchang() {
    if (eventsUnlocked())
        open(HubScreen::EventChapters);
    else
        showNotice(getConfigOfchinese("huodongMinLv"));
}

void HubNavigation::openHuodongPianzhang() {
    if (eventsUnlocked())
        open(HubScreen::EventStages);
    else
        showNotice(doChinese("fbMinLevel", eventLevel()));
}

void HubNavigation::openActivityPanel() {
    setGameBG(false);
    openMap(OpenMode::EventStages);
}

void HubNavigation::openbuzhen(int caller) {
    gameData().teamScreenCaller = caller;
    openbuzhen();
}

void HubNavigation::openqh_beibao() {
    gameData().openMode = OpenMode::EnhancementPetChoice;
    open(HubScreen::EnhancePicker);
}

void HubNavigation::openStuffInfo(int materialId) {
    gameData().setSelectStuffId(materialId);
    open(HubScreen::MaterialInfo);
}
