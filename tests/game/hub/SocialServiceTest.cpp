/*
 * Feeds friend and mail replies to the social manager and checks the lists it keeps, their order
 * and the boxes it shows. Most replies are pushed without a request, so a test decides exactly
 * what arrives and when. Later pushes build on the state left by earlier ones, so the order of the
 * steps within a test matters.
 */
#include "haoyou/shejiaoManager.h"
#include "tests/game/hub/HubTest.h"

namespace {

using ::testing::ElementsAre;

class SocialService : public test::AtHome {
protected:
    static shejiaoManager& social() { return *shejiaoManager::getShejiaoData(); }

    // Sets the order before fetching the list, and that order stays set in the manager afterwards.
    static std::vector<int> friendsBy(int order) {
        social().setSortIndex(order);
        std::vector<int> ids;
        for (const FriendRef& player : social().getFriendVect())
            ids.push_back(player->id);
        return ids;
    }
};

TEST_F(SocialService, FriendsAreSortedAndRequestsKeptApart) {
    push(cmd::kFriendList, R"({"result": true, "data": [
        {"id": 3, "friendType": 1, "time": 10, "petInfo": {"chaid": 1, "tempid": 1, "attack": 9}},
        {"id": 1, "friendType": 1, "time": 30, "petInfo": {"chaid": 2, "tempid": 5, "attack": 1}},
        {"id": 2, "friendType": 1, "time": 20, "petInfo": {"chaid": 3, "tempid": 1, "attack": 10}},
        {"id": 4, "friendType": 0}]})");
    // The refusal comes after a good list and must leave it as it was, or the checks below would
    // find nothing.
    push(cmd::kFriendList, R"({"result": false})");
    EXPECT_THAT(friendsBy(FriendOrder::Attribute), ElementsAre(2, 3, 1));
    // Attack goes upwards as a number: 1, 9, 10 gives ids 1, 3, 2. Compared as text, 10 would come
    // before 9.
    EXPECT_THAT(friendsBy(FriendOrder::Attack), ElementsAre(1, 3, 2));
    EXPECT_THAT(friendsBy(FriendOrder::LastLogin), ElementsAre(3, 2, 1));
    // An order of 99 gives the same list as LastLogin, which sorts the times 10, 20, 30 upwards.
    EXPECT_THAT(friendsBy(99), ElementsAre(3, 2, 1));
    ASSERT_EQ(social().requestList().size(), 1U);

    // Keeps its own reference, because the request leaves the list below and is still read at the
    // end. Its entry had no petInfo, so leaderPet must exist with a chaid of 0.
    const FriendRef asker = social().requestList().front();
    push(cmd::kAnswerFriendRequest, R"({"result": true, "friendId": 4})");
    // The key is spelled friendid here but friendId in the answer above.
    push(cmd::kDeleteFriend, R"({"result": true, "friendid": 2})");
    EXPECT_TRUE(social().requestList().empty());
    EXPECT_THAT(friendsBy(FriendOrder::PlayerId), ElementsAre(1, 3));
    EXPECT_EQ(asker->leaderPet->chaid, 0);
}

TEST_F(SocialService, AMailWaitsUntilItIsReadAndClaimed) {
    const int before = social().getUnReadSysMailCount();
    push(cmd::kMailList, R"({"data": [{"id": 9001, "type": 0, "isEnClose": 1}]})");
    prepareReply(cmd::kReadMail, R"({"data": {"id": 9001, "mailType": 0, "isEnClose": 1, "gold": 500}})");
    // The second reading must use the text already fetched, so only one request goes out.
    for (int reading = 0; reading < 2; ++reading) {
        social().send_505(9001);
        settle();
    }
    EXPECT_EQ(requests(cmd::kReadMail).size(), 1U);
    // Reading alone does not settle a mail with an enclosure: it counts as unread until it is
    // claimed.
    EXPECT_EQ(social().getUnReadSysMailCount(), before + 1);

    // Id 404 belongs to no mail in the list and must be skipped, here and in the deletion below.
    push(cmd::kClaimMail, R"({"result": true, "recMailList": [9001, 404], "itemInfo": {"gold": 500}})");
    EXPECT_EQ(boxText(), doChinese("mail_receive_msg_gold", 500));
    EXPECT_EQ(social().getUnReadSysMailCount(), before);
    EXPECT_TRUE(social().getMailContent()->isReceive);

    const std::size_t mails = social().getSysMailVect().size();
    push(cmd::kDeleteMail, R"({"result": true, "delMailList": [9001, 404]})");
    EXPECT_EQ(social().getSysMailVect().size(), mails - 1);
}

TEST_F(SocialService, RefusalsOpenNothingAndClaimNoSuccess) {
    push(cmd::kReadMail, R"({"result": false})");
    EXPECT_EQ(social().getMailContent(), nullptr);
    // This refusal names its own text, while the search refusal below has no message and falls
    // back to a fixed one.
    push(cmd::kSendMail, R"({"result": false, "message": "server_fault"})");
    EXPECT_EQ(boxText(), getConfigOfchinese("server_fault"));
    push(cmd::kSearchPlayer, R"({"result": false})");
    EXPECT_EQ(boxText(), getConfigOfchinese("no_exist_user"));
    EXPECT_TRUE(hub().isOpen(HubScreen::Home));
}

} // namespace
