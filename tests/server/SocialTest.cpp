/*
 * Lets players befriend, write to and invite each other, and checks that both sides hear of it.
 * Each test starts with Ann and Bob in the game and not yet friends. What one does reaches the
 * other as a push, so a test calls `collectPushes` on the receiving client before reading it.
 * Friendship comes first where mail is sent between them, which is what `befriend` is for. Mail
 * with an attachment comes from the system and is put in place through `edit`.
 */
#include "rules/Milestones.h"
#include "server/features/Friendships.h"
#include "server/features/Mail.h"
#include "tests/server/ServerTest.h"

namespace {

using ::testing::ElementsAre;

// The base class has started the server before the members below log their players in. They are
// references into the base's list of clients, which does not move its elements, so they stay valid
// when a test connects more.
class Social : public test::ServerTest {
protected:
    // "type" is the answer to a friend request, where 2 accepts; the other commands are sent the
    // default 0.
    static Json::Value about(const test::TestClient& other, int answer = 0) {
        return jsonObject({{"friendId", other.characterId}, {"type", answer}});
    }
    // The outcome, good or bad, is a text under "messge", as the reply spells it.
    static std::string ask(test::TestClient& from, int id) {
        return from.call(cmd::kAddFriend, jsonObject({{"friendId", id}}))["messge"].asString();
    }
    /// "name:friendType" of each entry.
    static std::vector<std::string> entries(const JsonView& list) {
        std::vector<std::string> found;
        for (const JsonView entry : list["data"])
            found.push_back(entry["nickname"].asString() + ":" + entry["friendType"].asString());
        return found;
    }
    static Json::Value letter(const char* to, const std::string& text) {
        return jsonObject({{"pname", to}, {"title", to}, {"content", text}});
    }
    // The order matters: Bob can only answer once Ann has asked, and an answer without a request
    // is refused.
    void befriend() {
        ask(ann, bob.characterId);
        bob.call(cmd::kAnswerFriendRequest, about(ann, 2));
    }

    test::TestClient& ann = newPlayer("Ann");
    test::TestClient& bob = newPlayer("Bob");
};

TEST_F(Social, BothSidesHearOfEveryStepOfAFriendship) {
    EXPECT_EQ(ann.call(cmd::kSearchPlayer, about(bob))["data"]["nickname"].asString(), "Bob");
    EXPECT_EQ(ann.refusal(cmd::kAnswerFriendRequest, about(bob, 2)), server::kBadRequest);
    EXPECT_EQ(ask(ann, bob.characterId), "server_friendAsked");
    EXPECT_EQ(ask(ann, bob.characterId), "server_friendAskedAlready");
    bob.collectPushes();
    // Type 2 is a request waiting for an answer; after it is accepted the same entry has type 1 on
    // both sides.
    EXPECT_THAT(entries(bob.pushed(cmd::kFriendList)), ElementsAre("Ann:2"));

    EXPECT_EQ(bob.call(cmd::kAnswerFriendRequest, about(ann, 2))["friendId"].asInt(), ann.characterId);
    EXPECT_THAT(entries(bob.pushed(cmd::kFriendList)), ElementsAre("Ann:1"));
    ann.collectPushes();
    EXPECT_THAT(entries(ann.pushed(cmd::kFriendList)), ElementsAre("Bob:1"));

    EXPECT_EQ(ann.call(cmd::kDeleteFriend, about(bob))["friendid"].asInt(), bob.characterId);
    bob.collectPushes();
    // With the last friend gone, "data" must still be an array: `entries` would find nothing in a
    // missing one either, so it cannot tell the two apart.
    EXPECT_TRUE(bob.pushed(cmd::kFriendList)["data"].isArray());
    EXPECT_THAT(entries(bob.pushed(cmd::kFriendList)), ElementsAre());
}

TEST_F(Social, ARequestThatCannotBeMetIsExplained) {
    EXPECT_EQ(ask(ann, 7), "no_exist_user");
    EXPECT_EQ(ask(ann, ann.characterId), "server_friendIsYou");
    ask(bob, ann.characterId);
    // Takes away as many slots as Ann has, which makes her list full without a single friend.
    // Bob's request was made before and keeps waiting.
    edit(ann, [](server::Player& me) { me.extraFriendSlots = -me.friendLimit(); });
    EXPECT_EQ(ask(ann, bob.characterId), "server_friendsFull");
    EXPECT_EQ(ask(bob, ann.characterId), "server_theirFriendsFull");
    EXPECT_EQ(ann.refusal(cmd::kAnswerFriendRequest, about(bob, 2)), "server_friendsFull");

    edit(ann, [](server::Player& me) { me.extraFriendSlots = 0; });
    // Since Bob's request still waits, Ann's own one completes the friendship at once and needs no
    // answer.
    EXPECT_EQ(ask(ann, bob.characterId), "server_friendAdded");
    EXPECT_EQ(ask(bob, ann.characterId), "server_friendAlready");
}

TEST_F(Social, ASeededPlayerAcceptsARequestAtOnceAndSaysSo) {
    // 0 means that none was found; the assertion below stops the test before a request goes to
    // nobody.
    int seeded = 0;
    edit(ann, [&](server::Player& me) {
        for (const server::Player* other : me.world.allPlayers()) {
            if (other->seeded)
                seeded = other->id;
        }
    });
    ASSERT_NE(seeded, 0);
    EXPECT_EQ(ask(ann, seeded), "server_friendAccepted");
    edit(ann, [&](server::Player& me) { EXPECT_TRUE(server::areFriends(me, seeded)); });
    EXPECT_EQ(ask(ann, seeded), "server_friendAlready");
}

TEST_F(Social, OnlyFriendsWriteAndOnlyTheReceiverReads) {
    EXPECT_EQ(ann.refusal(cmd::kSendMail, letter("Bob", "Hi")), "server_mailNoFriend");
    befriend();
    // 401 characters are too many. The next mail shows that Chinese and a "%s" arrive unchanged,
    // so the text is not used as a format.
    EXPECT_EQ(ann.refusal(cmd::kSendMail, letter("Bob", std::string(401, 'a'))), "server_mailTooLong");
    ann.call(cmd::kSendMail, letter("Bob", "你好 %s"));
    bob.collectPushes();
    const JsonView entry = bob.pushed(cmd::kMailList)["data"][0];
    EXPECT_EQ(entry["sender"].asString(), "Ann");

    const Json::Value open = jsonObject({{"mailID", entry["id"].asInt()}});
    // The id is that of a mail in Bob's box and gives Ann nothing, although she wrote it.
    EXPECT_EQ(ann.refusal(cmd::kReadMail, open), server::kBadRequest);
    EXPECT_EQ(bob.call(cmd::kReadMail, open)["data"]["content"].asString(), "你好 %s");
    EXPECT_TRUE(bob.call(cmd::kMailList)["data"][0]["isReaded"].asBool());
}

TEST_F(Social, EveryMailHasAnIdOfItsOwnWhateverItsKind) {
    befriend();
    // Two rounds of one system mail and one friend's mail mix the kinds. Four different ids must
    // come out, and opening each must give a mail of the kind listed.
    for (int round = 0; round < 2; ++round) {
        edit(bob, [](server::Player& me) { server::sendSystemMail(me, "", "Gift", {.coins = 5}); });
        ann.call(cmd::kSendMail, letter("Bob", "Hi"));
    }
    // What was pushed would otherwise pass for the list's reply, which has the same command.
    bob.collectPushes();
    std::set<int> ids;
    for (const JsonView entry : bob.call(cmd::kMailList)["data"]) {
        ids.insert(entry["id"].asInt());
        const JsonView content = bob.call(cmd::kReadMail, jsonObject({{"mailID", entry["id"].asInt()}}))["data"];
        EXPECT_EQ(content["mailType"].asInt(), entry["type"].asInt());
    }
    EXPECT_EQ(ids.size(), 4U);
}

TEST_F(Social, AFullMailboxOfTheLongestMailsStillArrives) {
    befriend();
    std::string longest;
    // 400 characters of 4 bytes each in UTF-8: 1600 bytes a mail, so 100 of them hold 160,000
    // bytes of text.
    for (int i = 0; i < 400; ++i)
        longest += "🙂";
    server->edit(bob.characterId, [&](server::Player& me) {
        for (int i = 0; i < 100; ++i)
            server::sendFriendMail(me, *me.world.findPlayer(ann.characterId), longest, now);
    });
    bob.collectPushes();
    EXPECT_EQ(ann.refusal(cmd::kSendMail, letter("Bob", "One more")), "server_mailboxFull");

    // Sent and not called, so that the reply is gathered with the pushes and each page is counted
    // once. The pushes from filling the box were collected before.
    bob.send(cmd::kMailList, jsonObject());
    bob.collectPushes();
    int count = 0;
    for (const auto& page : bob.pushes)
        count += page.body["data"].size();
    EXPECT_EQ(count, 100);
}

TEST_F(Social, AnAttachmentIsPaidOnceAndCannotBeDeletedBefore) {
    edit(ann, [](server::Player& me) { server::sendSystemMail(me, "", "Gift", {.coins = 70}); });
    const int id = ann.pushed(cmd::kMailList)["data"][0]["id"].asInt();
    // The same mail twice in one request must pay 70 once, not 140.
    const Json::Value twice = jsonObject({{"mailList", jsonArray({id, id})}});
    const int coins = saved(ann).coins;

    // A mail cannot be deleted while its attachment is unclaimed; after the claim the same request
    // empties the box.
    EXPECT_EQ(ann.refusal(cmd::kDeleteMail, twice), "mail_enclose");
    // To Bob the ids mean nothing, and with nothing to claim the answer is the same as for a mail
    // already paid.
    EXPECT_EQ(bob.refusal(cmd::kClaimMail, twice), server::kAlreadyClaimed);
    EXPECT_EQ(ann.call(cmd::kClaimMail, twice)["itemInfo"]["money"].asInt(), 70);
    EXPECT_EQ(ann.refusal(cmd::kClaimMail, twice), server::kAlreadyClaimed);
    EXPECT_EQ(saved(ann).coins, coins + 70);
    ann.call(cmd::kDeleteMail, twice);
    EXPECT_EQ(ann.call(cmd::kMailList)["data"].size(), 0);
}

TEST_F(Social, AnInvitationRewardsBothSidesOnce) {
    const auto code = [](const std::string& text) { return jsonObject({{"invitation", text}}); };
    const std::string bobs = bob.call(cmd::kPlayerInfo)["data"]["invitation_code"].asString();
    EXPECT_EQ(bob.refusal(cmd::kUseInvitation, code(bobs)), "server_invitationOwn");
    EXPECT_EQ(ann.refusal(cmd::kUseInvitation, code("")), "server_codeUnknown");

    // The space in front is ignored, as with a gift code. Ann uses the code once and both get a
    // mail with an attachment; Bob's count of rewarded invitations becomes 1.
    ann.call(cmd::kUseInvitation, code(" " + bobs));
    EXPECT_TRUE(ann.pushed(cmd::kPlayerInfo)["data"]["useinvitation"].asBool());
    EXPECT_TRUE(ann.pushed(cmd::kMailList)["data"][0]["isEnClose"].asBool());
    EXPECT_EQ(ann.refusal(cmd::kUseInvitation, code(bobs)), "server_invitationUsed");
    bob.collectPushes();
    EXPECT_TRUE(bob.pushed(cmd::kMailList)["data"][0]["isEnClose"].asBool());
    EXPECT_EQ(bob.pushed(cmd::kPlayerInfo)["data"]["inviteRewardCount"].asInt(), 1);
}

TEST_F(Social, SeededPlayersAskOnceTheTutorialIsOver) {
    EXPECT_EQ(ann.call(cmd::kFriendList)["data"].size(), 0);
    // The list was empty before this step, so the three entries come from reaching it.
    ann.send(cmd::kGuideStep, jsonObject({{"guideId", milestone::kMainTutorialOver}}));
    const JsonView list = ann.call(cmd::kFriendList);
    ASSERT_EQ(list["data"].size(), 3);
    // Those near a newcomer's level, not the strongest, whose leaders would carry it through the adventure.
    for (const JsonView player : list["data"])
        EXPECT_LE(player["level"].asInt(), 10) << player["nickname"].asString();
}

} // namespace
