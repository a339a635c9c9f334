/*
 * Lets the player tick pets to feed to the selected base, and shows what the choice costs and
 * gives. Taps, the clear button and the tutorial change gameData().materialPets directly and then
 * go through showChoice, which redoes the sums and the grid. No second copy of the choice is held
 * here; qh_startUpLayer reads the same list.
 */
#include "qianghua/jh_zhuansheng.h"

#include "CData.h"
#include "qianghua/Feeding.h"
#include "qianghua/GrowthGrid.h"
#include "zhujiemian/zhujiemian.h"

namespace {

constexpr float kBubbleDrop = 150;
/// On a tall window the list and the sums move down by this share of the offset, and so stand a little higher.
constexpr float kSumsDrop = 0.9F;

bool isChosen(const heroItemData& pet) {
    return std::ranges::any_of(gameData().materialPets,
                               [&pet](const PetRef& food) { return food->chaid == pet.chaid; });
}

} // namespace

void jh_zhuanshengLayer::bind(eng::Binder& layout) {
    bindPetGrid(layout, "choose00", "choose01", "choose05");
    setCells({.wholeGaps = true});
    layout.member("label01", cost_);
    layout.member("label02", experience_);
    layout.member("label03", bag_);
    layout.member("node_sell", sums_);
    layout.button("fanhui", this, &jh_zhuanshengLayer::ok);
    layout.button("qianghua01_ok", this, &jh_zhuanshengLayer::ok);
    layout.button("qianghua01_clera", this, &jh_zhuanshengLayer::clear);
}

void jh_zhuanshengLayer::onLoaded() {
    showPetGrid("qianghua_01_1", {.trailers = hub().petCount() % kColumns == 0 ? 1 : 0}, {.listDrop = kSumsDrop});
    shiftDown({sums_}, kSumsDrop);
    // The choice may already hold pets on arrival, so the sums are filled before the first tap.
    updateNumData();
}

bool jh_zhuanshengLayer::canCheck(const heroItemData& pet) const {
    return pet.chaid != base_->chaid && isSpare(pet);
}

// True when a tap would add the pet: there is room below kMostFed, it is not ticked, and it may be
// fed. fillCell negates this, so ticked pets are drawn hazy too.
bool jh_zhuanshengLayer::isHazy(const heroItemData& pet) const {
    return std::ssize(gameData().materialPets) < kMostFed && !isChosen(pet) && canCheck(pet);
}

void jh_zhuanshengLayer::fillCell(Row& cell, int index) {
    heroItemData* pet = petAt(index);
    drawPetCell(cell, sampleCell(), pet, {.hazy = !isHazy(*pet), .ticked = isChosen(*pet)});
}

// A ticked pet fails isHazy and so reaches cancelSelect; with the choice full, a tap on an
// unticked pet changes nothing.
void jh_zhuanshengLayer::onCellTapped(int index) {
    playClick();
    heroItemData* pet = petAt(index);
    if (isHazy(*pet))
        setItemSelect(pet);
    else if (isChosen(*pet))
        cancelSelect(*pet);
}

void jh_zhuanshengLayer::ItemSort() {
    playClick();
    PetGridScreen::ItemSort();
}

// Checks neither the limit nor duplicates; callers test isHazy or empty the list first.
void jh_zhuanshengLayer::setItemSelect(heroItemData* pet) {
    gameData().materialPets.emplace_back(pet);
    showChoice();
}

void jh_zhuanshengLayer::cancelSelect(const heroItemData& pet) {
    std::erase_if(gameData().materialPets, [&pet](const PetRef& food) { return food->chaid == pet.chaid; });
    showChoice();
}

void jh_zhuanshengLayer::clear() {
    playClick();
    gameData().materialPets.clear();
    showChoice();
}

void jh_zhuanshengLayer::showChoice() {
    updateNumData();
    // Filling or freeing the last place changes how unticked pets are drawn, so more than the
    // tapped cell needs redrawing.
    list()->refresh();
}

void jh_zhuanshengLayer::updateNumData() {
    const std::vector<FeedTraits> food = chosenFood();
    int experience = 0;
    for (const FeedTraits& pet : food)
        experience += feedValue(pet);
    cost_->setNumber(enhancementCost(base_->level, static_cast<int>(food.size())));
    experience_->setNumber(experience);
    bag_->setText(formatText("%d/%d", cellCount(), gameData().packageSize));
}

void jh_zhuanshengLayer::ok() {
    playClick();
    hub().openqh_startup();
}

void jh_zhuanshengLayer::showGuide() {
    if (!stepDue(9006, 9005) || !lessonFood())
        return;
    const eng::Rect cell = revealPet(lessonFood());
    const GuideTip tip{{340, cell.y - kBubbleDrop}, {360, 100}, MaskLayer::Short, {50, 8}, -10};
    showPointer({.step = 9006, .rect = cell, .tip = tip},
                eng::weakCall(this, &jh_zhuanshengLayer::guideToSelectExpPet));
}

// Prefers a pet whose tempid is kLessonSnack, else takes the last one that may be fed; null when
// there is none, and then showGuide shows no pointer.
heroItemData* jh_zhuanshengLayer::lessonFood() const {
    heroItemData* last = nullptr;
    for (heroItemData* pet : pets()) {
        if (!canCheck(*pet))
            continue;
        if (pet->tempid == kLessonSnack)
            return pet;
        last = pet;
    }
    return last;
}

void jh_zhuanshengLayer::guideToSelectExpPet() {
    playClick();
    // Starting from an empty list keeps the lesson pet from being entered twice if it was ticked.
    gameData().materialPets.clear();
    setItemSelect(lessonFood());
    showPointer({.step = 9007, .rect = {442, 210 - screenOffset(), 116, 60}}, clickOkBtn_callback);
}

void jh_zhuanshengLayer::clickOkBtn_callback() {
    hub().openqh_startup();
}
