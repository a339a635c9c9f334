#pragma once

#include "engine/scene/Sprite.h"
#include "widgets/heroItemData.h"

namespace eng {
class DigitLabel;
}

/// The square cell that shows a pet, a material, a ticket or an amount of a currency. It has its frame's size and is
/// anchored at its middle. Every fill replaces the one before.
class heroItem : public eng::Sprite {
public:
    /// What a pet's cell shows besides icon and stars: `setData(pet, {.lock = true, .level = true})`. Of the three
    /// captions the first that applies is drawn.
    struct Marks {
        bool hazy = false;
        bool lock = false;
        bool inUse = false;     ///< second caption: the pet stands in a team
        bool level = false;     ///< third caption
        bool sortValue = false; ///< first caption: the number that lists are sorted by
    };
    enum Currency : int { Stamina = 0, Coins = 1, Crystals = 2, FriendPoints = 3 };
    /// The shade of a cell that cannot be chosen.
    static constexpr eng::Color kHazy{80, 80, 80};

    static heroItem* create() { return eng::create<heroItem>(); }
    bool init() override;

    /// Null leaves the frame empty.
    void setData(heroItemData* pet, Marks marks);
    void setData(heroItemData* pet) { setData(pet, {}); }
    void clData() { setData(nullptr); }
    /// The pet shown, which the cell keeps alive; null when it shows none.
    [[nodiscard]] heroItemData* pet() const { return pet_; }
    /// Darkens the icon of what cannot be chosen.
    void setHazy(bool hazy);

    /// The count is shown from 1 on.
    void setDataByStuff(int materialId, int count = 0);
    /// Any kind that is no Currency counts as stamina.
    void setDataByMoney(int kind, int amount);
    /// Kinds 1 to 5 are the attributes' tickets, any other is the coin ticket. The count is shown from 2 on.
    void setDataByTickets(int kind, int count = 1);

    static eng::DigitLabel* getNumberSprite(int number);

private:
    void showGoods(const std::string& picture, int count, bool showCount);
    void showLevel(const Marks& marks);
    void showStars();
    void putNumber(int number, float y);
    eng::Node* put(eng::Node* node, eng::Vec2 position, eng::Vec2 anchor);

    eng::Ref<eng::Sprite> frame_;
    eng::Ref<eng::Sprite> icon_;
    eng::Ref<heroItemData> pet_;
};
