/*
 * Runs the selling screen: pets are ticked by hand into selection_ or taken by the automatic
 * choice into autoChosen_, a box asks for consent, and the chaids go to the server. selectedPets()
 * joins both sets, and the count, the price and the request are all taken from it, so they agree.
 * Code that changes a set must then call showSelection(), which brings labels, buttons and cells
 * up to date. A yes in the box leads to send_405().
 */
#include "chushou/cs_main.h"

#include "CData.h"
#include "PlayerMgr.h"
#include "RichTextTip/RichTextTip.h"
#include "net/Requests.h"
#include "qianghua/Feeding.h"
#include "qianghua/GrowthGrid.h"
#include "zhujiemian/zhujiemian.h"

namespace {

// A pet of 3 stars still counts as common; one of 4 is left out of the automatic choice and brings
// the red warning when sold by hand.
constexpr int kMostCommonStars = 3;
constexpr int kBoxZ = 1000;
constexpr int kMarkZ = 3;

bool isRare(const heroItemData* pet) {
    return pet->star > kMostCommonStars;
}

} // namespace

void cs_mainLayer::bind(eng::Binder& layout) {
    bindPetGrid(layout, "micon01", "micon02", "micon06", "biandui_paixu");
    setColumns({.hold = ColumnReach::Unscaled, .holds = true});
    setCells({.wholeGaps = true, .gapsInRow = 5, .onSampleGap = true});
    layout.member("clear", clear_);
    layout.member("ok", sell_);
    layout.member("label_maijia", price_);
    layout.member("label_geshu", selectedCount_);
    layout.member("label_rongna", bag_);
    layout.button("fanhui", this, &cs_mainLayer::fanhui);
    layout.button("chushou_clear", this, &cs_mainLayer::chushou_clear);
    layout.button("chushou_ok", this, &cs_mainLayer::chushou_ok);
    layout.button("autoSelling_callBack", this, &cs_mainLayer::autoSelling_callBack);
}

void cs_mainLayer::onLoaded() {
    listen(cmd::kSellPets, this, &cs_mainLayer::rec_405);
    showPetGrid("chushou");
    updateNumData();
}

bool cs_mainLayer::canSelect(const heroItemData& pet) const {
    // With nine ticked a tenth is allowed; with ten no pet passes, the ticked ones included.
    return std::ssize(selection_) < kMostSoldByHand && isSpare(pet);
}

// Walks the grid instead of the sets, so a pet in both counts once and a chaid that the grid does
// not hold is passed over.
std::vector<const heroItemData*> cs_mainLayer::selectedPets() const {
    std::vector<const heroItemData*> selected;
    for (const heroItemData* pet : pets()) {
        if (isSelectItem(*pet) || autoChosen_.contains(pet->chaid))
            selected.push_back(pet);
    }
    return selected;
}

int cs_mainLayer::totalPrice() const {
    int price = 0;
    for (const heroItemData* pet : selectedPets())
        price += pet->basePrice;
    return price;
}

void cs_mainLayer::fillCell(Row& cell, int index) {
    heroItemData* pet = petAt(index);
    // Drawing a cell is what opens its pet to the automatic choice.
    drawn_.insert(pet->chaid);
    const bool ticked = isSelectItem(*pet);
    drawPetCell(cell, sampleCell(), pet,
                {.hazy = !canSelect(*pet) || ticked || autoChosen_.contains(pet->chaid),
                 .showsLock = hub().isInTeam(pet->chaid) == 0});
    if (!ticked)
        return;
    auto* mark = cell.node()->addChild(eng::Sprite::create("ccbResources/out_ui/dagou.png"), kMarkZ, index);
    mark->setAnchor({0, 0});
    mark->setPosition(markPlace(*mark));
}

eng::Vec2 cs_mainLayer::markPlace(const eng::Node& mark) const {
    // Half an icon from where the rows begin, and as high as half an icon and half the mark above the row's foot; the
    // cell and the icon begin at the icon's corner, which stands on the row's gap.
    const eng::Node* icon = sampleCell();
    // With an icon 100 wide at x 110, the area at x 100, a row gap of 10 and a mark 40 high, the
    // mark stands at (50 - 10, 50 + 20 - 10) = (40, 60).
    const float width = icon->width();
    const float rowGap = std::trunc(icon->y() - templates().secondRow->y() - icon->height());
    return {width / 2 - (icon->x() - templates().area->x()), width / 2 + mark.height() / 2 - rowGap};
}

void cs_mainLayer::onCellTapped(int index) {
    playClick();
    const heroItemData& pet = *petAt(index);
    // The tick is looked for first: with ten ticked canSelect() refuses every pet, and they must
    // still come off.
    if (isSelectItem(pet))
        selection_.erase(pet.chaid);
    else if (canSelect(pet))
        selection_.insert(pet.chaid);
    showSelection();
}

void cs_mainLayer::ItemSort() {
    playClick();
    PetGridScreen::ItemSort();
    updateNumData();
}

void cs_mainLayer::showSelection() {
    updateNumData();
    // One tap can change other cells too: the tenth tick greys every pet, and taking it back can
    // free them.
    list()->refresh();
}

void cs_mainLayer::updateNumData() {
    const auto count = std::ssize(selectedPets());
    price_->setNumber(totalPrice());
    selectedCount_->setNumber(count);
    bag_->setText(formatText("%d/%d", cellCount(), gameData().packageSize));
    clear_->setEnabled(count > 0);
    sell_->setEnabled(count > 0);
}

void cs_mainLayer::chushou_clear() {
    playClick();
    selection_.clear();
    showSelection();
}

void cs_mainLayer::chushou_ok() {
    playClick();
    showSellDecTip();
}

void cs_mainLayer::autoSelling_callBack() {
    playClick();
    // Ticks made by hand are dropped, so that the question and the request cover the automatic
    // choice alone.
    selection_.clear();
    autoChosen_.clear();
    // Greyed, without a mark, and as many as there are: only a choice by hand stops at ten.
    for (const heroItemData* pet : pets()) {
        if (drawn_.contains(pet->chaid) && !isRare(pet) && pet->race != kSnackRace && isSpare(*pet))
            autoChosen_.insert(pet->chaid);
    }
    showSelection();
    showCommonText(true);
}

void cs_mainLayer::cancelAutoSell() {
    // Emptied before chushou_clear(), which redraws the cells and would otherwise grey these pets
    // again.
    autoChosen_.clear();
    chushou_clear();
}

void cs_mainLayer::fanhui() {
    playClick();
    hub().openHuanShou();
}

void cs_mainLayer::showSellDecTip() {
    if (std::ranges::any_of(selectedPets(), isRare))
        showRichText();
    else
        showCommonText(false);
}

RichTextTip* cs_mainLayer::askToSell(bool autoSell) {
    // The answers must match the way of choosing: of the two refusals only cancelAutoSell()
    // empties the sets, while sell_cancel() keeps the ticks.
    const auto onNo = autoSell ? &cs_mainLayer::cancelAutoSell : &cs_mainLayer::sell_cancel;
    const auto onOk = autoSell ? &cs_mainLayer::sureAutoSell : &cs_mainLayer::sell_ok;
    RichTextTip* box = addChild(RichTextTip::create(), kBoxZ);
    box->showUI(getConfigOfchinese("cs_biaoti"), {{{getConfigOfchinese("btn_no"), eng::weakCall(this, onNo)},
                                                   {},
                                                   {getConfigOfchinese("btn_ok"), eng::weakCall(this, onOk)}}});
    return box;
}

void cs_mainLayer::showCommonText(bool autoSell) {
    askToSell(autoSell)->showCommonText(doChinese("cs_ischushou", totalPrice()));
}

void cs_mainLayer::showRichText() {
    RichTextTip* box = askToSell(false);
    box->addRichText(getConfigOfchinese("cs_sellHightCard1"), eng::kWhite);
    box->addRichText(getConfigOfchinese("cs_sellHightCard2"), {255, 0, 0});
    box->addRichText(doChinese("cs_sellHightCard3", totalPrice()), eng::kWhite);
}

void cs_mainLayer::sell_ok() {
    PlayerMgr::GetInstance()->setSoundEffect(PlayerMgr::SE_CHUSHOU);
    send_405();
}

void cs_mainLayer::sureAutoSell() {
    playClick();
    send_405();
}

void cs_mainLayer::send_405() {
    sendRequest(cmd::kSellPets,
                {{"tid", jsonArray(selectedPets(), [](const heroItemData* pet) { return pet->chaid; })}});
}

void cs_mainLayer::rec_405(const Reply& reply) {
    // A reply that does not parse leaves the screen and the choice as they are.
    if (reply.parsed())
        hub().openChushou();
}
