/*
 * Draws a card for each pet of the team and tells which pet lies under a touch. bind() has to run
 * before create(), because create() works on the layout members that it fills; the readiness marks
 * and the marker exist only after create(). Pets are numbered in team order and places by slot,
 * and slotOf() translates between them: the layout arrays are indexed by slot, readiness_ by pet.
 */
#include "battle/hud/PetBar.h"

#include "battle/Effects.h"
#include "battle/hud/Hud.h"
#include "battle/team/Roster.h"

#include "CData.h"
#include "maoxian/LevelMapMgr.h"
#include "widgets/PetCard.h"

namespace battle {
namespace {

constexpr float kFirstSlotX = 70;
constexpr float kSlotPitch = 125;
constexpr float kMarkerY = 107;
constexpr eng::Size kTouchSize{120, 200};
constexpr float kStarRise = 60;

} // namespace

void PetBar::bind(eng::Binder& layout) {
    layout.members("battle_icon%d", icons_);
    layout.members("battle_slot%d", frames_);
    layout.members("s_cd%d", glows_);
    layout.members("s_cdStar%d", stars_);
}

void PetBar::create() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        icons_[slot]->setVisible(false);
        frames_[slot]->setVisible(false);
        glows_[slot]->setVisible(false);
        stars_[slot]->setVisible(false);
    }
    for (int pet = 0; pet < fire_.team().size(); ++pet)
        setBattleUiData(pet);
    // Afterwards, for a pet's marks reach over the trait icon of the next.
    for (int pet = 0; pet < fire_.team().size(); ++pet)
        showPetSkillCdLab(pet);
    marker_ = fire_.addAt(eng::Sprite::create("s_ready1.png"), {kFirstSlotX, kMarkerY}, z::kHud);
}

// With three pets, pets 0 and 1 take slots 0 and 1 and pet 2 takes slot 4, so slots 2 and 3 stay
// empty. A team of one has its only pet in slot 4.
int PetBar::slotOf(int pet) const {
    return pet == fire_.team().size() - 1 ? kSlotCount - 1 : pet;
}

float PetBar::slotX(int pet) const {
    return kFirstSlotX + kSlotPitch * static_cast<float>(slotOf(pet));
}

void PetBar::setBattleUiData(int pet) {
    const heroItemData& record = *fire_.team().pet(pet);
    eng::Sprite& icon = *icons_[slotOf(pet)];
    icon.setPicture(CData::getBiconName(record.icon));
    icon.setVisible(true);
    frames_[slotOf(pet)]->setVisible(true);
    fire_.addAt(eng::Sprite::create(traitIcon(record)), {slotX(pet) - 40, 33}, z::kPanels)
        ->setTag(tag::kTraitIcon + pet);
    fire_
        .addAt(eng::Sprite::create(LevelMapMgr::getAttributesTypeIconName(record.attribute)), {slotX(pet), 181},
               z::kPanels)
        ->setTag(tag::kAttributeIcon + pet);
}

// Appends to readiness_, so it has to run once for each pet and in team order, or
// showPetSkillReady() would light the marks of another pet.
void PetBar::showPetSkillCdLab(int pet) {
    const eng::Vec2 place(slotX(pet) + 45, 33);
    eng::Node* star = stars_[slotOf(pet)];
    star->setScale(1.25F);
    readiness_.push_back({
        .glow = glows_[slotOf(pet)],
        .star = star,
        .readyMark = fire_.addAt(eng::Sprite::create("countok.png"), place, z::kPanels),
        .waitMark = fire_.addAt(eng::Sprite::create("countcd.png"), place, z::kPanels),
        .number = fire_.addAt(eng::Label::create({}, 22), place + eng::Vec2(-1, 3), z::kPanels),
        .starHome = star->position() - eng::Vec2(0, 20),
    });
}

void PetBar::turnPetToAttack(int pet) {
    marker_->run(act::moveTo(0.3F, {slotX(pet), kMarkerY}));
}

// Hides everything first, so that a repeated call starts the animations afresh instead of running
// them twice. turnsLeft needs an entry for each pet: with {0, 3, -1} the first pet glows, the
// second shows a 3 and the third shows nothing.
void PetBar::showPetSkillReady(const std::vector<int>& turnsLeft) {
    for (std::size_t pet = 0; pet < readiness_.size(); ++pet) {
        readiness_[pet].hide();
        if (turnsLeft[pet] == 0)
            readiness_[pet].showSkillReadyAni();
        else if (turnsLeft[pet] > 0)
            readiness_[pet].showPetSkillCdNum(turnsLeft[pet]);
    }
}

void PetBar::Readiness::hide() const {
    for (eng::Node* part : std::initializer_list<eng::Node*>{glow, star, readyMark, waitMark, number}) {
        part->stopActions();
        part->setVisible(false);
    }
}

void PetBar::Readiness::showSkillReadyAni() const {
    for (eng::Node* part : {glow, readyMark})
        part->setVisible(true);
    glow->run(act::forever(act::sequence({act::fadeIn(0.4F), act::fadeOut(0.4F)})));
    readyMark->run(act::forever(act::sequence({act::scaleTo(0.4F, 1.3F), act::scaleTo(0.4F, 1)})));
    showSkillStarReadyAni();
}

void PetBar::Readiness::showSkillStarReadyAni() const {
    star->setVisible(true);
    // The three fades add up to 1.2 seconds, the length of the climb, so the star has gone out
    // when it drops back by the same 60 points.
    const eng::Action twinkle = act::sequence({act::fadeTo(0.01F, 125), act::fadeTo(0.59F, 255), act::fadeOut(0.6F)});
    // hide() can stop the star halfway up. Its moves are relative, so without this return it would
    // start from a different height each time.
    star->setPosition(starHome);
    star->run(act::forever(act::sequence(
        {act::together({act::moveBy(1.2F, {0, kStarRise}), twinkle}), act::moveBy(0.01F, {0, -kStarRise})})));
}

void PetBar::Readiness::showPetSkillCdNum(int turns) const {
    number->setNumber(turns);
    for (eng::Node* part : std::initializer_list<eng::Node*>{waitMark, number}) {
        part->setVisible(true);
        part->run(pop(1.5F));
    }
}

std::optional<int> PetBar::petAt(eng::Vec2 point) const {
    const eng::Sprite& tallest = *icons_[slotOf(0)];
    // A point at or above the upper edge of the first pet's icon belongs to no pet, even if a
    // touch box, 200 high, reaches further up.
    if (point.y >= positionIn(fire_, tallest).y + tallest.height() / 2)
        return std::nullopt;
    for (int pet = 0; pet < fire_.team().size(); ++pet)
        if (eng::Rect(positionIn(fire_, *icons_[slotOf(pet)]) - kTouchSize.middle(), kTouchSize).contains(point))
            return pet;
    return std::nullopt;
}

} // namespace battle
