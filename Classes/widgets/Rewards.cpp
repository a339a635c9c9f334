/*
 * Turns rewards into a flat list of items, and that list into icons or a message box. The chained
 * RewardList calls append items in order and drop the empty ones. Both addRewardIcons() overloads
 * run fillSlots() and differ in how an icon is made and where it is added; showRewardItem() then
 * fills it according to its kind.
 */
#include "widgets/Rewards.h"

#include "CData.h"
#include "widgets/CustomPopTest.h"
#include "zhujiemian/zhujiemian.h"

namespace {

using IconMaker = std::function<heroItem*(const eng::Node* slot)>;

bool isCurrency(const RewardItem& item) {
    // Rests on the order of the enum: a new currency has to be declared before Pet, and anything
    // else from Pet on.
    return item.kind < RewardItem::Pet;
}

std::vector<heroItem*> fillSlots(RewardSlots slots, const RewardList& rewards, const StripOptions& options,
                                 const IconMaker& makeIcon) {
    const std::vector<RewardItem>& items = rewards.items();
    // With 6 items and 4 slots, Drop shows 4, while LastSlot shows all 6.
    const std::size_t shown =
        options.overflow == StripOptions::LastSlot || items.size() < slots.size() ? items.size() : slots.size();
    std::vector<heroItem*> icons;
    // The check for empty slots also keeps slots.size() - 1 below from wrapping around.
    for (std::size_t index = 0; index < shown && !slots.empty(); ++index) {
        const RewardItem& item = items[index];
        // Under LastSlot with 4 slots, items 4 and 5 both land on slot 3, the later one on top.
        heroItem* icon = icons.emplace_back(makeIcon(slots[std::min(index, slots.size() - 1)]));
        // Comes after the icon is made, since making it copies the slot's anchor.
        if (isCurrency(item) && options.currencyAnchor)
            icon->setAnchor(*options.currencyAnchor);
        showRewardItem(icon, item);
    }
    return icons;
}

} // namespace

RewardList RewardList::fromJson(const JsonView& reward) {
    // The chain returns a reference to a temporary, which is copied into the result before the
    // temporary dies; the function must therefore return by value.
    return RewardList()
        .currencies(reward["tili"].asInt(), reward["money"].asInt(), reward["gold"].asInt(), reward["point"].asInt())
        .arrays(reward["pet"], reward["stuff"], reward["tickets"]);
}

RewardList& RewardList::currency(RewardItem::Kind kind, int amount) {
    if (amount != 0)
        items_.push_back({kind, 0, amount});
    return *this;
}

RewardList& RewardList::currencies(int stamina, int coins, int crystals, int friendPoints) {
    return currency(RewardItem::Stamina, stamina)
        .currency(RewardItem::Coins, coins)
        .currency(RewardItem::Crystals, crystals)
        .currency(RewardItem::FriendPoints, friendPoints);
}

RewardList& RewardList::arrays(const JsonView& pets, const JsonView& stuff, const JsonView& tickets) {
    // Repeated ids are not merged: a template listed twice becomes two items and two icons.
    for (const int templateId : pets.asInts())
        pet(templateId);
    for (const JsonView& entry : stuff)
        material(entry["stuffID"].asInt(), entry["stuffCount"].asInt());
    for (const JsonView& entry : tickets)
        ticket(entry["ticketsID"].asInt(), entry["ticketsCount"].asInt());
    return *this;
}

RewardList& RewardList::goods(const RewardItem& item) {
    // Only the id is tested here, so a material with a count of 0 is still added.
    if (item.id > 0)
        items_.push_back(item);
    return *this;
}

void showRewardItem(heroItem* icon, const RewardItem& item) {
    switch (item.kind) {
    case RewardItem::Stamina: return icon->setDataByMoney(heroItem::Stamina, item.count);
    case RewardItem::Coins: return icon->setDataByMoney(heroItem::Coins, item.count);
    case RewardItem::Crystals: return icon->setDataByMoney(heroItem::Crystals, item.count);
    case RewardItem::FriendPoints: return icon->setDataByMoney(heroItem::FriendPoints, item.count);
    // A pet's count is not shown, as pet() adds one item for one pet.
    case RewardItem::Pet: return icon->setData(hub().getPetTempInfo(item.id));
    case RewardItem::Material: return icon->setDataByStuff(item.id, item.count);
    case RewardItem::Ticket: return icon->setDataByTickets(item.id, item.count);
    }
}

std::vector<heroItem*> addRewardIcons(Row& row, RewardSlots slots, const RewardList& rewards,
                                      const StripOptions& options) {
    // The row is captured by reference, which is enough because the maker is used only during this
    // call.
    return fillSlots(slots, rewards, options, [&row](const eng::Node* slot) { return row.icon(slot); });
}

std::vector<heroItem*> addRewardIcons(RewardSlots slots, const RewardList& rewards, const StripOptions& options) {
    return fillSlots(slots, rewards, options,
                     [](const eng::Node* slot) { return addBeside(heroItem::create(), slot); });
}

void showRewardBox(const JsonView& reward, eng::Callback onOk) {
    showRewardBox(gameData().getRewardDec(reward), std::move(onOk));
}

void showRewardBox(const std::string& sentences, eng::Callback onOk) {
    showNotice(sentences, std::move(onOk), getConfigOfchinese("getRewardTitle"));
}
