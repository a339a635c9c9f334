#pragma once

#include "net/Message.h"
#include "widgets/PetGridScreen.h"

#include <set>

class RichTextTip;

/// Sells pets: up to ten that are ticked by hand, or all the common ones at once.
class cs_mainLayer : public PetGridScreen {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/chushou.ccbi", "chushou"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void fillCell(Row& cell, int index) override;
    void onCellTapped(int index) override;
    void onGapTapped(bool /*inColumn*/) override { playClick(); }
    void onCellHeld(int index) override { showDetails(petAt(index)); }
    void ItemSort() override;

    [[nodiscard]] bool isSelectItem(const heroItemData& pet) const { return selection_.contains(pet.chaid); }
    [[nodiscard]] bool canSelect(const heroItemData& pet) const;
    /// In the order of the grid.
    [[nodiscard]] std::vector<const heroItemData*> selectedPets() const;
    [[nodiscard]] int totalPrice() const;
    void showSelection();
    /// Where a ticked pet's mark stands in its cell.
    [[nodiscard]] eng::Vec2 markPlace(const eng::Node& mark) const;
    void updateNumData();

    void chushou_clear();
    void chushou_ok();
    void autoSelling_callBack();
    void fanhui();

    void showSellDecTip();
    void showCommonText(bool autoSell);
    void showRichText();
    RichTextTip* askToSell(bool autoSell);
    void sell_ok();
    void sell_cancel() { playCancel(); }
    void sureAutoSell();
    void cancelAutoSell();

    void send_405();
    void rec_405(const Reply& reply);

    /// Chaids, which a new order of the grid leaves as they are.
    std::set<int> selection_;
    /// The chaids of the pets that have come into view. The automatic choice takes no pet that was never seen.
    std::set<int> drawn_;
    /// What the automatic choice has taken, while its question is open.
    std::set<int> autoChosen_;
    eng::Ref<eng::Button> clear_, sell_;
    eng::Ref<eng::Label> price_, selectedCount_, bag_;
};
using cs_mainLoader = eng::LoaderOf<cs_mainLayer>;
using cs_main = ScreenHost<cs_mainLayer>;
