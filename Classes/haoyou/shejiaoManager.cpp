/*
 * Keeps the friends, the open requests and the selected player, and exchanges them with the
 * server. The send_ methods put out a command, and the rec_ methods, registered in init, handle
 * its reply. Deletions and answers change the local lists only once the server has agreed. Screens
 * hand a player on through the selection and CData's openMode, not through arguments.
 */
#include "haoyou/shejiaoManager.h"

#include "CData.h"
#include "net/Requests.h"
#include "widgets/CustomPopTest.h"
#include "zhujiemian/HubService.h"
#include "zhujiemian/zhujiemian.h"

namespace {

/// Only the first of that id: a list that names a player twice keeps the other record.
void removePlayer(std::vector<FriendRef>& players, int id) {
    const auto found = std::ranges::find(players, id, [](const FriendRef& player) { return player->id; });
    if (found != players.end())
        players.erase(found);
}

} // namespace

shejiaoManager* shejiaoManager::getShejiaoData() {
    return hubService<shejiaoManager>();
}

bool shejiaoManager::init() {
    listen(cmd::kFriendList, this, &shejiaoManager::rec_10021);
    listen(cmd::kSearchPlayer, this, &shejiaoManager::rec_10022);
    listen(cmd::kAddFriend, this, &shejiaoManager::rec_10023);
    listen(cmd::kAnswerFriendRequest, this, &shejiaoManager::rec_10025);
    listen(cmd::kDeleteFriend, this, &shejiaoManager::rec_10026);
    return Mailbox::init();
}

std::vector<FriendRef> shejiaoManager::getFriendVect() {
    // Sorts the stored list itself, so friends who rank equal in a new order keep their places
    // from the one before.
    std::stable_sort(friends_.begin(), friends_.end(),
                     [this](const FriendRef& a, const FriendRef& b) { return friendGoesBefore(*a, *b, sortIndex_); });
    return friends_;
}

int shejiaoManager::waitingCount() const {
    // With 2 requests, 3 unread system mails and 1 unread friend mail this gives 6.
    return static_cast<int>(requests_.size()) + getUnReadSysMailCount() + getUnReadFriendMailCount();
}

void shejiaoManager::send_10021() {
    // The first call gets the old value false and sends; each later one gets true and returns.
    if (std::exchange(friendListRequested_, true))
        return;
    // Marks the next list as an answer, so that rec_10021 closes the overlay for it once.
    awaitsFriendList_ = true;
    sendAndWait(cmd::kFriendList);
}

void shejiaoManager::send_10022(int playerId) {
    sendAndWait(cmd::kSearchPlayer, {{"friendId", playerId}});
}

void shejiaoManager::send_10023(int playerId) {
    sendAndWait(cmd::kAddFriend, {{"friendId", playerId}});
}

void shejiaoManager::send_10025(int playerId, int answer) {
    sendAndWait(cmd::kAnswerFriendRequest, {{"friendId", playerId}, {"type", answer}});
}

void shejiaoManager::send_10026(int playerId) {
    sendAndWait(cmd::kDeleteFriend, {{"friendId", playerId}});
}

void shejiaoManager::rec_10021(const Reply& reply) {
    // The server also sends the list unasked, and then the overlay is that of some other request.
    if (std::exchange(awaitsFriendList_, false))
        CData::closeLoading();
    if (reply.ok()) {
        // The reply carries friends and requests together, so both lists are rebuilt from it. A
        // failed reply leaves them as they were.
        friends_.clear();
        requests_.clear();
        for (const JsonView& entry : reply.data()) {
            // Each record that is not of type kFriend counts as a request.
            auto player = std::make_shared<haoyou_data>(haoyou_data::fromJson(entry));
            (player->friendType == haoyou_data::kFriend ? friends_ : requests_).push_back(player);
        }
    }
    hub().shejiao_cishu();
}

void shejiaoManager::rec_10022(const Reply& reply) {
    CData::closeLoading();
    if (reply.ok()) {
        selected_ = std::make_shared<haoyou_data>(haoyou_data::fromJson(reply.data()));
        hub().openShejiaoTishi();
    } else if (reply.parsed()) {
        // Only a reply that could be read brings this notice; an unreadable one just closes the
        // overlay.
        showNotice(getConfigOfchinese("no_exist_user"));
    }
}

void shejiaoManager::rec_10023(const Reply& reply) {
    CData::closeLoading();
    if (!reply.ok())
        return;
    // The protocol spells this member so.
    if (const std::string key = reply["messge"].asString(); !key.empty())
        showNotice(getConfigOfchinese(key));
    // An add that began with a search leads back to the search screen; in other modes no screen is
    // opened.
    if (gameData().openMode == OpenMode::FriendSearch)
        hub().openSousuo();
    hub().shejiao_cishu();
}

void shejiaoManager::rec_10025(const Reply& reply) {
    CData::closeLoading();
    if (!reply.ok())
        return;
    // The id comes from the reply and not from selected_, which may have changed since the request
    // went out.
    removePlayer(requests_, reply["friendId"].asInt());
    hub().openHaoyouQingqiu();
}

void shejiaoManager::rec_10026(const Reply& reply) {
    CData::closeLoading();
    if (!reply.ok())
        return;
    // Only this reply has the member in lower case.
    removePlayer(friends_, reply["friendid"].asInt());
    // The friend list takes its copy while loading, so it is opened after the removal.
    hub().openHaoyou();
}
