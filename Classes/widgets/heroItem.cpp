/*
 * Draws what a cell shows as children of its frame, so that a refill only has to empty the frame.
 * A pet goes through setData(), which adds the icon, the lock, the leader badge, one caption and
 * the stars; goods clear the cell first and then add a picture and perhaps a number. put() anchors
 * and places the parts on the frame, which init() must have made before the cell is filled.
 */
#include "widgets/heroItem.h"

#include "CData.h"
#include "rules/Kinds.h"
#include "widgets/Digits.h"
#include "zhujiemian/PetOrder.h"
#include "zhujiemian/zhujiemian.h"

namespace {

constexpr eng::Vec2 kMiddle{0.5, 0.5};
constexpr eng::Vec2 kFoot{0.5, 0};
constexpr float kDigitScale = 0.8F;
constexpr float kStarScale = 0.8F;

/// The pet's position, 1 to 20, in the current team and in any team; 0 when it stands in none.
int positionInCurrentTeam(const heroItemData& pet) {
    // The hub is asked only while a zhujiemian exists; without one the pet counts as standing in
    // no team.
    return zhujiemian::existing() ? hub().isInCurTeam(pet.chaid) : 0;
}
int positionInAnyTeam(const heroItemData& pet) {
    return zhujiemian::existing() ? hub().isInTeam(pet.chaid) : 0;
}

// While a team is being edited, only a place in that team marks the pet as used; otherwise a place
// in any team does.
bool isInUse(const heroItemData& pet) {
    const bool editingTeam = gameData().openMode == OpenMode::TeamPetChoice;
    return (editingTeam ? positionInCurrentTeam(pet) : positionInAnyTeam(pet)) != 0;
}

/// The number that pet lists are sorted by, unless they are sorted by something that has none to show.
std::optional<int> sortValue(const heroItemData& pet) {
    switch (gameData().getSortIndex()) {
    case PetOrder::Attack: return pet.attack;
    case PetOrder::HitPoints: return pet.hp;
    case PetOrder::Recovery: return pet.reply;
    default: return std::nullopt;
    }
}

// A pet at its top level gets a picture in place of the number. For the others the node takes the
// joint size of word and digits, because put() anchors by that size; without it the caption would
// not stand centred on its point.
eng::Node* levelCaption(const heroItemData& pet) {
    if (pet.level >= pet.maxLevel)
        return eng::Sprite::create("ccbResources/out_ui/label_max.png");

    auto* caption = eng::Node::create();
    auto* word = caption->addChild(eng::Sprite::create("ccbResources/out_ui/label_lv.png"));
    word->setAnchor({});
    const auto* digits = caption->addAt(heroItem::getNumberSprite(pet.level), {word->width(), 0});
    caption->setSize({digits->bounds().maxX(), word->height()});
    return caption;
}

// The picture depends on the pet's star count, so all stars of one pet look the same. Counts of 1
// and 2, and unexpected ones, take the default.
const char* starPicture(int stars) {
    switch (stars) {
    case 3: return "ccbResources/out_ui/xing_yin.png";
    case 4: return "ccbResources/out_ui/xing_jin.png";
    case 5:
    case 6: return "ccbResources/out_ui/xing_cai.png";
    default: return "ccbResources/out_ui/xing_tong.png";
    }
}

const char* currencyPicture(int kind) {
    switch (kind) {
    case heroItem::Coins: return "ccbResources/out_ui/icon_jinbi.png";
    case heroItem::Crystals: return "ccbResources/out_ui/icon_shuijing.png";
    case heroItem::FriendPoints: return "ccbResources/out_ui/icon_youqing.png";
    default: return "ccbResources/out_ui/icon_tili.png";
    }
}

} // namespace

bool heroItem::init() {
    frame_ = addChild(eng::Sprite::create("ccbResources/out_ui/m_icon.png"));
    // With the frame anchored at its corner, positions on it match those in the cell, so callers
    // of put() can reckon with width(), height() and size().
    frame_->setAnchor({});
    setSize(frame_->size());
    return true;
}

eng::DigitLabel* heroItem::getNumberSprite(int number) {
    auto* digits = plainDigits(std::to_string(number));
    digits->setScale(kDigitScale);
    return digits;
}

eng::Node* heroItem::put(eng::Node* node, eng::Vec2 position, eng::Vec2 anchor) {
    node->setAnchor(anchor);
    return frame_->addAt(node, position);
}

void heroItem::setData(heroItemData* pet, Marks marks) {
    frame_->removeAllChildren();
    // Reset along with the children, or setHazy() would go on colouring a sprite that is no longer
    // shown.
    icon_ = nullptr;
    pet_ = pet;
    if (!pet)
        return;

    icon_ = eng::Sprite::create(gameData().getPetIcomName(pet->tempid));
    put(icon_, size().middle(), {0.5, 0.4})->setScale(1.25F);
    if (marks.lock && pet->locked)
        put(eng::Sprite::create("ccbResources/out_ui/beibao_suo.png"), {width(), height()}, kMiddle)->setScale(1.2F);
    // Positions run on from team to team, so a remainder of 1 marks the first place of each: with
    // five to a team, 1, 6, 11 and 16 get the badge. A pet in no team has 0 and gets none.
    if (positionInCurrentTeam(*pet) % kTeamSize == 1) {
        auto* badge = eng::Sprite::create("ccbResources/out_ui/biandui_leader.png");
        put(badge, {10, height() - 10}, kMiddle)->setScale(0.8F);
    }
    showLevel(marks);
    setHazy(marks.hazy);
    showStars();
}

void heroItem::showLevel(const Marks& marks) {
    const eng::Vec2 place{width() / 2, 15};
    // The value is empty when the mark is unset and also when the current order has no number to
    // show; in both cases the next caption has its turn.
    if (const std::optional<int> value = marks.sortValue ? sortValue(*pet_) : std::nullopt)
        putNumber(*value, place.y);
    else if (marks.inUse && isInUse(*pet_))
        put(eng::Sprite::create("ccbResources/out_ui/label_use.png"), place, kFoot);
    else if (marks.level)
        put(levelCaption(*pet_), place, kFoot);
}

void heroItem::showStars() {
    for (int i = 0; i < pet_->star; ++i) {
        auto* star = eng::Sprite::create(starPicture(pet_->star));
        // Half of the drawn width, so neighbouring stars overlap.
        const float pitch = star->width() * kStarScale / 2;
        // Spreads the stars evenly round the middle: three stand at -1, 0 and 1 pitches, four at
        // -1.5, -0.5, 0.5 and 1.5.
        const float fromMiddle = static_cast<float>(i) - static_cast<float>(pet_->star - 1) / 2;
        put(star, {width() / 2 - 2 + fromMiddle * pitch, -10}, kFoot)->setScale(kStarScale);
    }
}

void heroItem::putNumber(int number, float y) {
    put(getNumberSprite(number), {width() / 2, y}, kFoot);
}

void heroItem::setHazy(bool hazy) {
    // White gives the picture its own colours back. An empty cell has no icon and is left alone.
    if (icon_)
        icon_->setColor(hazy ? kHazy : eng::kWhite);
}

void heroItem::showGoods(const std::string& picture, int count, bool showCount) {
    // This drops the pet too, so pet() is null while goods are shown.
    clData();
    icon_ = eng::Sprite::create(picture);
    put(icon_, size().middle(), kMiddle);
    if (showCount)
        putNumber(count, 5);
}

void heroItem::setDataByStuff(int materialId, int count) {
    showGoods(formatText("ccbResources/out_ui/sucai_%03d.png", materialId), count, count > 0);
}

void heroItem::setDataByMoney(int kind, int amount) {
    showGoods(currencyPicture(kind), amount, true);
}

void heroItem::setDataByTickets(int kind, int count) {
    // A kind outside the range never becomes part of a file name: 3 gives ticket_03.png, but 0
    // gives ticket_coin.png.
    const bool ofAttribute = kind >= 1 && kind <= Attribute::kCount;
    showGoods(ofAttribute ? formatText("ccbResources/out_ui/ticket_%02d.png", kind)
                          : "ccbResources/out_ui/ticket_coin.png",
              count, count >= 2);
}
