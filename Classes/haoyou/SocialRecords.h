#pragma once

#include "base/Json.h"
#include "widgets/heroItemData.h"

/// Another player: a friend, one who asks to be, or the result of a search.
struct haoyou_data {
    static constexpr int kFriend = 1;
    static haoyou_data fromJson(const JsonView& player);

    std::string nickname;
    int level = 0;
    double time = 0;    ///< of the last login; 0 when unknown
    int friendType = 0; ///< kFriend, or else a request
    int id = 0;
    eng::Ref<heroItemData> leaderPet; ///< never null in a record from the server
};
using FriendRef = std::shared_ptr<haoyou_data>;

/// The orders of the friend list. The value is the tag of the sort popup's button.
struct FriendOrder {
    enum Id : int { PlayerId, Attribute, Attack, HitPoints, Recovery, LastLogin, Race };
};
/// Every order ascends, and the id breaks ties. Under an unknown order nobody goes before another.
bool friendGoesBefore(const haoyou_data& a, const haoyou_data& b, int order);

/// A mail. The list tells of its sender and state; the attachment comes only when it is opened.
struct mailObj {
    static mailObj fromListEntry(const JsonView& mail);
    static mailObj fromContent(const JsonView& mail);

    [[nodiscard]] bool isSystemMail() const { return type == 0; }
    [[nodiscard]] bool hasUnclaimedAttachment() const { return isEnClose && !isReceive; }
    /// What the badges count.
    [[nodiscard]] bool needsAttention() const { return !isReaded || hasUnclaimedAttachment(); }

    bool isReceive = false; ///< the attachment has been claimed
    bool isEnClose = false; ///< there is an attachment
    bool isReaded = false;
    int type = 0;
    int id = 0;
    int petId = 0;
    int money = 0, gold = 0, point = 0, energy = 0; ///< coins, crystals, friendship points, stamina
    JsonView petIdList, stuffDict, levelTicketsList;
    double sendTime = 0;
    std::string title, sender, content;
};
using MailRef = std::shared_ptr<mailObj>;
