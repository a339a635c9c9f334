#pragma once

#include "shop/ShopManager.h"
#include "widgets/ListScreen.h"

class Reply;

/// The base of the screens that sell the item shops' items for crystals: the question, the request and its reply.
class ItemSeller : public ListScreen {
protected:
    using Item = ShopManager::shopStuffObj;

    /// Binds the return button too.
    void bindShop(eng::Binder& layout, const char* firstRow, const char* secondRow);
    /// Asks the player whether to buy the item of that index.
    void buy_sure(int index, const char* titleKey);
    /// The server has handed the item over.
    virtual void onBought() {}

    int rowCount() override { return static_cast<int>(items_.size()); }
    /// Empty for a pet or a material that the tables lack.
    static std::string nameOf(const Item& item);
    static void addIcon(Row& row, const eng::Node* model, const Item& item);

    /// Filled once: an index into it stays good.
    ShopManager::Items items_;

private:
    void closeForm();
    void send_guomai();
    void rec_guomai(const Reply& reply);

    int selected_ = 0;
};
