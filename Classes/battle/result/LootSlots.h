#pragma once

#include "widgets/Screen.h"
#include "widgets/heroItemData.h"

class JsonView;

/// The pets and items that a battle has won, and the five slots that show the first of them: pets, then items.
class LootSlots {
public:
    void bind(eng::Binder& layout);
    /// Takes the loot of a battle's result, less any pet that the hub does not know. Items start in closed boxes, which
    /// are named once they open.
    void fill(const JsonView& result);

    [[nodiscard]] const std::vector<eng::Ref<heroItemData>>& pets() const { return pets_; }
    [[nodiscard]] int itemCount() const { return static_cast<int>(items_.size()); }
    void revealPet(int index);
    void revealItem(int index);

private:
    static constexpr int kSlots = 5;

    void showPet(int slot);
    void showItem(int slot, const std::string& picture);
    void pop(int slot);

    void name(int slot, const std::string& text);

    std::array<eng::Ref<eng::Sprite>, kSlots> pictures_, marks_, frames_;
    std::array<eng::Ref<eng::Label>, kSlots> names_;
    eng::Ref<eng::Label> noLoot_;
    std::vector<eng::Ref<heroItemData>> pets_;
    std::vector<int> items_;
};
