#pragma once

#include "haoyou/Mailbox.h"

/// The social service: the player's friends, the requests to become one, and the mail (see Mailbox). It sends their
/// requests, handles the replies, and opens the screens that follow. It lives as long as the hub.
class shejiaoManager : public Mailbox {
public:
    /// The "type" of the answer to a request.
    enum Answer : int { Refuse = 1, Accept = 2 };

    static shejiaoManager* getShejiaoData();

    /// Asks for the friend list, unless that has been done before.
    void send_10021();
    /// Searches for a player, who becomes the selected one and is offered in the confirmation popup.
    static void send_10022(int playerId);
    /// Asks a player to be a friend.
    static void send_10023(int playerId);
    static void send_10025(int playerId, int answer);
    /// Ends a friendship.
    static void send_10026(int playerId);

    /// In the chosen order.
    std::vector<FriendRef> getFriendVect();
    /// The players who wait for an answer, in the server's order.
    [[nodiscard]] const std::vector<FriendRef>& requestList() const { return requests_; }
    /// The player chosen on the social screens; null until one is.
    [[nodiscard]] FriendRef getSelectFriendData() const { return selected_; }
    void setSelectFriendData(FriendRef player) { selected_ = std::move(player); }
    /// A FriendOrder.
    [[nodiscard]] int getSortIndex() const { return sortIndex_; }
    void setSortIndex(int order) { sortIndex_ = order; }

    /// The requests and mails that wait for the player.
    [[nodiscard]] int waitingCount() const;

private:
    bool init() override;

    void rec_10021(const Reply& reply);
    void rec_10022(const Reply& reply);
    void rec_10023(const Reply& reply);
    void rec_10025(const Reply& reply);
    void rec_10026(const Reply& reply);

    std::vector<FriendRef> friends_, requests_;
    FriendRef selected_;
    int sortIndex_ = FriendOrder::Attribute;
    bool friendListRequested_ = false;
    bool awaitsFriendList_ = false;
};
