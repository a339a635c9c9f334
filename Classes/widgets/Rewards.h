#pragma once

#include "base/Json.h"
#include "widgets/Row.h"

#include <span>

/// One thing that is given, as one icon shows it.
struct RewardItem {
    enum Kind { Stamina, Coins, Crystals, FriendPoints, Pet, Material, Ticket };

    Kind kind = Coins;
    /// The pet template, the material or the kind of ticket; a currency has none.
    int id = 0;
    int count = 1;
};

/// What is given at once, in the order of adding. An amount of 0, and an id below 1, add nothing:
///
///     RewardList().currency(RewardItem::Coins, task.gold).pet(task.pet).ticket(task.ticket)
class RewardList {
public:
    /// Of an object with any of "tili", "money", "gold", "point", "pet", "stuff" and "tickets", in this order.
    static RewardList fromJson(const JsonView& reward);

    RewardList& currency(RewardItem::Kind kind, int amount);
    /// All four, in the usual order.
    RewardList& currencies(int stamina, int coins, int crystals, int friendPoints);
    RewardList& pet(int templateId) { return goods({RewardItem::Pet, templateId}); }
    RewardList& material(int id, int count) { return goods({RewardItem::Material, id, count}); }
    RewardList& ticket(int kind, int count = 1) { return goods({RewardItem::Ticket, kind, count}); }
    /// The arrays of a reward object: template ids, {"stuffID", "stuffCount"} and {"ticketsID", "ticketsCount"}.
    RewardList& arrays(const JsonView& pets, const JsonView& stuff, const JsonView& tickets);

    [[nodiscard]] const std::vector<RewardItem>& items() const { return items_; }

private:
    RewardList& goods(const RewardItem& item);

    std::vector<RewardItem> items_;
};

/// Fills an icon cell with the item.
void showRewardItem(heroItem* icon, const RewardItem& item);

struct StripOptions {
    /// What becomes of the items for which there is no slot. With `LastSlot` they are piled on the last slot, so that
    /// the last of them shows.
    enum Overflow { Drop, LastSlot } overflow = Drop;
    /// Takes the place of the slots' own anchor for the icons of stamina, coins, crystals and friendship points.
    std::optional<eng::Vec2> currencyAnchor = {};
};

using RewardSlots = std::span<const eng::Ref<eng::Node>>;

/// The reward strip: one icon an item, each made like the next of the template slots. Returns the icons.
std::vector<heroItem*> addRewardIcons(Row& row, RewardSlots slots, const RewardList& rewards,
                                      const StripOptions& options = {});
/// The same outside a list: each icon is added to its slot's parent.
std::vector<heroItem*> addRewardIcons(RewardSlots slots, const RewardList& rewards, const StripOptions& options = {});

/// Tells the player in the message box what a reply's reward object has brought.
void showRewardBox(const JsonView& reward, eng::Callback onOk = {});
/// The same with the sentences already made (see Texts::getRewardDec).
void showRewardBox(const std::string& sentences, eng::Callback onOk = {});
