/*
 * Carries a purchase from the tapped row to the server's reply. buy_sure remembers the index and
 * asks the player, send_guomai sends the item once the player agrees, and rec_guomai handles the
 * answer and calls onBought if the item was granted. The three steps share selected_, which always
 * refers to a position in items_.
 */
#include "shop/ItemSeller.h"

#include "CData.h"
#include "net/Requests.h"
#include "rules/Products.h"
#include "shop/Purchase.h"
#include "shop/ShopRow.h"
#include "widgets/CrystalShortage.h"
#include "widgets/CustomPopTest.h"
#include "zhujiemian/zhujiemian.h"

namespace {

/// A pet's icon stands a little high in its frame.
constexpr eng::Vec2 kPetInFrame{0.5F, 0.4F};

} // namespace

void ItemSeller::bindShop(eng::Binder& layout, const char* firstRow, const char* secondRow) {
    bindList(layout, firstRow, secondRow);
    layout.button("fanhui", this, &ItemSeller::closeForm);
    listen(cmd::kBuyItem, this, &ItemSeller::rec_guomai);
}

void ItemSeller::closeForm() {
    hub().openShop();
}

std::string ItemSeller::nameOf(const Item& item) {
    if (item.type == ItemType::Coins)
        return doChinese("stuffBuyMoneyName", item.id);
    if (item.type == ItemType::Material) {
        const tb_stuff* material = gameData().getConfigOftb_stuff(item.id);
        return material ? getLanguageDec(material->item_name) : std::string();
    }
    // Types other than coins and materials are looked up as pets, which covers both experience
    // pets and limited pets.
    const tb_pet_template_ItemData* pet = gameData().getConfigOftb_pet_template(item.id);
    return pet ? getLanguageDec(pet->nickname) : std::string();
}

void ItemSeller::addIcon(Row& row, const eng::Node* model, const Item& item) {
    if (item.type == ItemType::Coins)
        addFramedPicture(row, model, "ccbResources/out_ui/icon_jinbi.png");
    else if (item.type == ItemType::Material)
        addFramedPicture(row, model, formatText("ccbResources/out_ui/sucai_%03d.png", item.id));
    else
        addFramedPicture(row, model, gameData().getPetIcomName(item.id), kPetInFrame);
}

void ItemSeller::buy_sure(int index, const char* titleKey) {
    playClick();
    // Stored before the question is shown, because neither send_guomai nor rec_guomai is given an
    // index.
    selected_ = index;
    const Item& item = items_.at(index);
    if (requireCrystals(item.money)) {
        showConfirm(doChinese("stuffBuyMsg", item.money, nameOf(item)), eng::weakCall(this, &ItemSeller::send_guomai),
                    getConfigOfchinese(titleKey));
    }
}

void ItemSeller::send_guomai() {
    const Item& item = items_.at(selected_);
    // An id is unique only within its type, as coins, materials and pets are looked up separately,
    // so both are sent.
    sendAndWait(cmd::kBuyItem, {{"id", item.id}, {"type", item.type}});
}

void ItemSeller::rec_guomai(const Reply& reply) {
    // Comes before the check, so that a refused or unreadable reply also removes the loading
    // overlay.
    CData::closeLoading();
    if (!wasGranted(reply))
        return;
    list()->refreshRow(selected_);
    onBought();
}
