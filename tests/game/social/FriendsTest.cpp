/*
 * Drives the friend, request, mail and invitation screens with two accounts: the one that the game
 * plays, and other(), which calls the server without any screen. What other() does reaches the
 * game as a push, so a test calls, lets things come to rest, and then reads the screen or
 * service(). In the other direction, collectPushes() has to run before pushed() is read. Where a
 * test needs a refusal, odd data or silence, it prepares, pushes or swallows a reply. The fixtures
 * go to the social hub in their constructors, so each test body starts there.
 */
#include "buzhen/newXiangQing.h"
#include "engine/input/Keyboard.h"
#include "haoyou/friendSort.h"
#include "haoyou/haoyou_main.h"
#include "haoyou/haoyou_sendMail.h"
#include "haoyou/shejiao_tishi.h"
#include "maoxian/LevelMapMgr.h"
#include "server/features/Mail.h"
#include "tests/game/social/SocialTest.h"
#include "widgets/ListView.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Friends : public test::SocialTest {
protected:
    Friends() { enterSocialHub(); }

    /// Makes the other account the veteran's only friend, and opens the list.
    void befriendOther() {
        const Json::Value me = jsonObject({{"friendId", gameData().getCharactorId()}, {"type", 2}});
        // The present friends go first, so that later a press on "label_name" can only mean the
        // other account.
        for (const FriendRef& player : service().getFriendVect())
            shejiaoManager::send_10026(player->id);
        shejiaoManager::send_10023(other().characterId);
        // The box shows that the request has reached the server. Only then is there something for
        // the other account to accept.
        dismissBox("server_friendAsked");
        other().call(cmd::kAnswerFriendRequest, me);
        // The new friend arrives as a push, which has to be taken in before the list opens.
        rest();
        hub().openHaoyou();
        rest();
    }

    static shejiaoManager& service() { return *shejiaoManager::getShejiaoData(); }
};

TEST_F(Friends, TheHubCountsWhatWaitsAndTheGreetingHasArrived) {
    EXPECT_THAT(badge("cishu_02"), HasSubstr("cishu_3"));
    EXPECT_THAT(badge("cishu_03"), HasSubstr("cishu_6"));
    stepUntil([&] { return sees("Welcome back, " + gameData().playerRecord.rolename); }, "the greeting", 60);

    // The pushed list replaces the one in memory. With no friends left the button only opens a
    // box, and the hub stays on the screen.
    push(cmd::kFriendList, R"({"result": true, "data": []})");
    press("shejiao_haoyou");
    dismissBox("not_friend");
    EXPECT_TRUE(hub().isOpen(HubScreen::Social));
}

TEST_F(Friends, APlayerIsFoundByIdAndAsked) {
    press("shejiao_sousuo");
    press("sousuo");
    // An empty box is caught before anything is sent, whereas "x0" is searched for and finds
    // nobody.
    EXPECT_TRUE(requests(cmd::kSearchPlayer).empty());
    pressRow("label_id", 0);
    type("x0");
    press("sousuo");
    dismissBox("no_exist_user");

    pressRow("label_id", 0);
    type(std::to_string(other().characterId));
    press("sousuo");
    EXPECT_EQ(textOf("label_name"), "阿宝");
    EXPECT_FALSE(named("login"));
    press("queding");
    dismissBox("server_friendAsked");
    EXPECT_FALSE(shown<shejiao_tishiLayer>());
    other().collectPushes();
    // The request shows up in the other account's own list, under the id of the player who asked.
    EXPECT_EQ(other().pushed(cmd::kFriendList)["data"][0]["id"].asInt(), gameData().getCharactorId());
}

TEST_F(Friends, TwoPlayersWhoMetBySearchWriteToEachOtherAndLendTheirLeaders) {
    const int me = gameData().getCharactorId();
    const std::string myName = gameData().playerRecord.rolename;
    press("shejiao_sousuo");
    pressRow("label_id", 0);
    type(std::to_string(other().characterId));
    press("sousuo");
    press("queding");
    dismissBox("server_friendAsked");
    other().call(cmd::kAnswerFriendRequest, jsonObject({{"friendId", me}, {"type", 2}}));
    // The %s in the text must come out unchanged on the other side, which it would not if a mail
    // were ever used as a format string.
    other().call(cmd::kSendMail, jsonObject({{"pname", myName}, {"title", myName}, {"content", "一起玩吧 %s"}}));
    rest();

    // Both lists were asked for once, when the game began: what followed came unasked.
    EXPECT_EQ(requests(cmd::kFriendList).size(), 1U);
    EXPECT_EQ(requests(cmd::kMailList).size(), 1U);
    press("fanhui");
    press("shejiao_youjian");
    press("friendMail");
    EXPECT_EQ(columnTexts("label_id").at(0), "阿宝");
    EXPECT_EQ(columnTexts("label_name01").at(0), "一起玩吧 %s");
    press("fanhui");
    press("shejiao_haoyou");
    const std::vector<std::string> friends = columnTexts("label_name");
    EXPECT_EQ(std::ranges::count(friends, "阿宝"), 1);
    // The row is looked up by name, since the veteran has other friends too and the place of the
    // new one is not fixed.
    pressRow("label_name", static_cast<int>(std::ranges::find(friends, "阿宝") - friends.begin()));
    press("haoyou_youjian");
    type("好啊");
    press("send_mail");
    dismissBox("sendMailSuccess");
    other().collectPushes();
    EXPECT_EQ(other().pushed(cmd::kMailList)["data"][0]["sender"].asString(), myName);

    // Each is offered the other's leader as a friend's, and hires it.
    LevelMapMgr* stages = LevelMapMgr::GetLevelMapMgr();
    stages->send_employInfo();
    rest();
    const JsonView offered = stages->getEmployFriendJsonData();
    int theirs = 0;
    // The rows follow the order of the offered data, so the index found here is also the row to
    // scroll to. If the friend is not offered, the loop ends at the size and the assertion stops
    // the test before it scrolls to a row that does not exist.
    while (theirs < static_cast<int>(offered.size()) && offered[theirs]["friendId"].asInt() != other().characterId)
        ++theirs;
    ASSERT_LT(theirs, static_cast<int>(offered.size()));
    shown<ListView>()->scrollToRow(theirs);
    rest();
    // Every row has a label called "name", so the text has to pick the right one. If none matches,
    // at(0) throws instead of tapping somewhere else.
    tap(nodes([](eng::Node& node) {
            const auto* label = dynamic_cast<eng::Label*>(&node);
            return label && label->name() == "name" && label->text() == "阿宝";
        }).at(0));
    settle();
    EXPECT_EQ(lastRequest(cmd::kHireReinforcement)["friendId"].asInt(), other().characterId);
    int myLeader = 0;
    // Taken from the server's record, to be compared with the pet that the other account is given
    // on hiring.
    editPlayer([&](server::Player& player) { myLeader = player.leader().id; });
    EXPECT_EQ(other().call(cmd::kReinforcements)["friend"][0]["name"].asString(), myName);
    const JsonView hired = other().call(cmd::kHireReinforcement, jsonObject({{"friendId", me}}));
    EXPECT_TRUE(hired["isFriend"].asBool());
    EXPECT_EQ(hired["data"]["chaid"].asInt(), myLeader);
}

TEST_F(Friends, RequestsAreAcceptedOrRefusedAfterAQuestion) {
    // Adds a fourth request to the three that the veteran starts with.
    other().call(cmd::kAddFriend, jsonObject({{"friendId", gameData().getCharactorId()}}));
    rest();
    press("shejiao_qingqiu");
    EXPECT_EQ(textOf("count"), "4");
    const std::vector<std::string> names = columnTexts("label_name");

    pressRow("menu_yes", 0);
    // Backing out of the question sends no answer, and the request stays in its row.
    press("quxiao");
    EXPECT_TRUE(requests(cmd::kAnswerFriendRequest).empty());
    pressRow("menu_no", 1);
    EXPECT_EQ(textOf("biaoti"), getConfigOfchinese("refusalFriend_title"));
    press("queding");
    // Row 1 of the four is gone and the rest keep their order, so the other account has moved up
    // from row 3 to row 2, where it is accepted next.
    EXPECT_THAT(columnTexts("label_name"), ElementsAre(names[0], names[2], "阿宝"));

    pressRow("menu_yes", 2);
    press("queding");
    press("fanhui");
    press("shejiao_haoyou");
    EXPECT_EQ(textOf("count"), "9");
}

TEST_F(Friends, AnAcceptanceThatFindsNoRoomSaysSo) {
    // Takes the whole limit away from the extra places, so there is no room however many friends
    // the veteran has.
    editPlayer([](server::Player& me) { me.extraFriendSlots -= me.friendLimit(); });
    press("shejiao_qingqiu");
    pressRow("menu_yes", 0);
    press("queding");
    dismissBox("server_friendsFull");
    // All three requests are still waiting: one that could not be accepted is not lost.
    EXPECT_EQ(textOf("count"), "3");
}

TEST_F(Friends, APushedListLeavesAnotherRequestItsOverlay) {
    // The search never gets its answer, so its overlay has to stay. A list that nobody asked for
    // must not be taken for that answer and clear it.
    swallow(cmd::kSearchPlayer);
    shejiaoManager::send_10022(1);
    push(cmd::kFriendList, R"({"result": true, "data": []})");
    EXPECT_TRUE(isLoading());
}

TEST_F(Friends, WhatCameWhileTheConnectionWasDownArrivesAfterIt) {
    const int characterId = gameData().getCharactorId();
    const int waiting = service().waitingCount();
    server().closeConnections();
    settle();
    other().call(cmd::kAddFriend, jsonObject({{"friendId", characterId}}));
    editPlayer([](server::Player& me) { server::sendSystemMail(me, "", "Missed you", {}); });
    // The game must not have heard of either event yet, or the count after the reconnection would
    // prove nothing.
    ASSERT_EQ(service().waitingCount(), waiting);

    gameData().Reconnect();
    wait(2);
    settle();
    // One more for the friend request and one for the mail.
    EXPECT_EQ(service().waitingCount(), waiting + 2);
}

TEST_F(Friends, AChildWithTheFollowersTagHearsOfTheScrolling) {
    // A bare node that notes the last offset it was told. The screen finds it by its tag, so it
    // has to be added under ScrollFollower::kTag.
    struct Bar : eng::Node, ScrollFollower {
        void onListScrolled(float y) override { offset = y; }
        float offset = 0;
    };
    press("shejiao_haoyou");
    auto* screen = shown<haoyou_mainLayer>();
    const Bar* bar = screen->addChild(eng::create<Bar>(), 0, ScrollFollower::kTag);
    drag({320, 400}, {320, 500});
    EXPECT_GT(bar->offset, screen->list()->table()->startOffset().y);
    // The follower is told the table's own offset and not the distance that the finger moved.
    EXPECT_EQ(bar->offset, screen->list()->table()->offset().y);
}

TEST_F(Friends, SortingReordersTheListUnlessTheFingerSlipsOff) {
    press("shejiao_haoyou");
    const std::vector<std::string> before = columnTexts("label_name");
    press("haoyou_paixu");
    // The press begins on a button but ends away from it. The menu closes, and the order stays as
    // it was.
    drag(middleOf(named("gongji")), {320, 200});
    EXPECT_FALSE(shown<friendSortLayer>());
    EXPECT_EQ(columnTexts("label_name"), before);

    press("haoyou_paixu");
    // A button's tag is the order that it chooses.
    const std::vector<std::string> orders = {"shuxing", "gongji", "xueliang", "huifu", "login", "zhongzu"};
    for (std::size_t order = 0; order < orders.size(); ++order)
        EXPECT_EQ(named(orders[order])->tag(), static_cast<int>(order) + FriendOrder::Attribute) << orders[order];
    press("login");
    EXPECT_EQ(columnTexts("label_day").front(), doChinese("friend_days", 3));
}

TEST_F(Friends, AHoldStopsStillTapsUntilAFingerMovesAndBlankSpaceOpensNobody) {
    befriendOther();
    // Holding the picture opens the pet's details. It also leaves behind the memory of a hold,
    // which the steps below depend on.
    hold(middleOf(named("micon01")), 0.6);
    ASSERT_TRUE(shown<newXiangQingLayer>());
    press("fanhui");
    // The hold outlasts its touch: a later tap that does not move opens nobody.
    press("label_name");
    hold(middleOf(named("label_name")), 0.6);
    tapAt({320, 400});
    EXPECT_TRUE(hub().isOpen(HubScreen::Friends));
    // A finger that moves forgets the hold; here a tap must end less than 20 points from where it began.
    const eng::Vec2 name = middleOf(named("label_name"));
    drag(name, name + eng::Vec2(20, 0));
    EXPECT_TRUE(hub().isOpen(HubScreen::Friends));
    drag(name, name + eng::Vec2(5, 0));
    rest();
    EXPECT_EQ(textOf("friendName"), "阿宝");
}

TEST_F(Friends, AMailReachesTheFriendAndARefusedOneIsKept) {
    befriendOther();
    press("label_name");
    press("haoyou_youjian");
    // The sheet that the player writes on lies where a touch opens the keyboard.
    const eng::Rect sheet = named("neirong")->bounds();
    const eng::Rect tapArea(70, 240, 500, 380);
    // Two opposite corners are enough, as both rectangles are upright: if they lie inside, the
    // whole sheet does.
    EXPECT_TRUE(tapArea.contains(sheet.origin()) && tapArea.contains({sheet.maxX(), sheet.maxY()}));
    type("你好 %s");
    // Left of the area, which starts at x = 70, so the keyboard closes. The next tap, at (74,
    // 244), is just inside the corner at (70, 240) and opens it again, with the text kept.
    tapAt({10, 400});
    EXPECT_FALSE(eng::keyboard().focused());
    tapAt({74, 244});
    type("!");

    prepareReply(cmd::kSendMail, R"({"result": false, "message": "server_mailboxFull"})");
    press("send_mail");
    dismissBox("server_mailboxFull");
    // After the refusal the composer is still open with its text, so a second press sends the same
    // mail without typing it again.
    press("send_mail");
    dismissBox("sendMailSuccess");
    EXPECT_TRUE(hub().isOpen(HubScreen::Friends));
    other().collectPushes();
    EXPECT_EQ(other().pushed(cmd::kMailList)["data"][0]["content"].asString(), "你好 %s!");
}

class TallFriends : public test::SocialTest {
protected:
    TallFriends() {
        // Set before entering the hub. A window this tall gives the screen an offset above 0, and
        // only then do the panel and the keyboard's area part.
        windowPixels = {720, 1280};
        enterSocialHub();
    }
};

TEST_F(TallFriends, TheComposersKeyboardAreaStaysWhereItIsWhenThePanelMovesDown) {
    press("shejiao_haoyou");
    pressRow("label_name", 0);
    press("haoyou_youjian");
    const auto* screen = shown<haoyou_sendMailLayer>();
    ASSERT_GT(screenOffset(), 0);
    // The first tap lies outside the area and takes the focus away, so the answer depends on the
    // second tap alone. Points are given in the screen's own coordinates and turned into window
    // coordinates for the touch.
    const auto focusesAt = [&](eng::Vec2 point) {
        tapAt(screen->toWindow({60, 400}));
        EXPECT_FALSE(eng::keyboard().focused());
        tapAt(screen->toWindow(point));
        return eng::keyboard().focused();
    };
    // The area reaches from y = 240 to 240 + 380 = 620 on the screen. So 610 is inside and 230 is
    // below it; had the area moved down with the panel, the two answers could not both hold.
    EXPECT_TRUE(focusesAt({80, 610}));
    EXPECT_FALSE(focusesAt({80, 230}));
}

TEST_F(Friends, AFriendIsRemovedOnlyWhenTheServerAgrees) {
    befriendOther();
    press("label_name");
    press("haoyou_shanchu");
    EXPECT_TRUE(named("login"));
    hold(middleOf(shown<heroItem>()), 0.6);
    ASSERT_TRUE(shown<newXiangQingLayer>());
    press("fanhui");

    // The refusal answers the first press and leaves the button in place. The second press gets
    // the server's own answer, and only that one empties the list.
    prepareReply(cmd::kDeleteFriend, R"({"result": false})");
    press("queding");
    press("queding");
    EXPECT_TRUE(hub().isOpen(HubScreen::Friends));
    EXPECT_EQ(textOf("count"), "0");
}

TEST_F(Friends, AnAnswerOrADeletionTakesOneRecordOfAPlayerNamedTwice) {
    // Type 1 makes a friend and type 0 a waiting request, and each id comes twice. An answer or a
    // deletion takes out the first record with its id, so "b" and "d" remain.
    push(cmd::kFriendList, R"({"result": true, "data": [
        {"id": 7, "friendType": 1, "nickname": "a"}, {"id": 7, "friendType": 1, "nickname": "b"},
        {"id": 8, "friendType": 0, "nickname": "c"}, {"id": 8, "friendType": 0, "nickname": "d"}]})");
    const auto names = [](const std::vector<FriendRef>& players) {
        std::vector<std::string> found;
        for (const FriendRef& player : players)
            found.push_back(player->nickname);
        return found;
    };
    // The deletion's reply spells its key "friendid", while the answer's reply below spells it
    // "friendId". A prepared reply has to keep the spelling of its own command.
    prepareReply(cmd::kDeleteFriend, R"({"result": true, "friendid": 7})");
    shejiaoManager::send_10026(7);
    rest();
    EXPECT_THAT(names(service().getFriendVect()), ElementsAre("b"));
    prepareReply(cmd::kAnswerFriendRequest, R"({"result": true, "friendId": 8})");
    shejiaoManager::send_10025(8, shejiaoManager::Accept);
    rest();
    EXPECT_THAT(names(service().requestList()), ElementsAre("d"));
}

TEST_F(Friends, AnEntryWithNothingUsableOpensEveryScreenHarmlessly) {
    // One entry without an id or a login time, whose name holds a format mark, a line break, a
    // byte that is not valid UTF-8 and 300 wide letters, and whose pet has an unknown template;
    // after it comes a bare number. The literal ends right after \xff, so that no following
    // character can be read as part of the escape.
    push(cmd::kFriendList, "{\"result\": true, \"data\": [{\"friendType\": 1, \"nickname\": \"%s\\n\xff" +
                               std::string(300, 'W') + "\", \"petInfo\": {\"chaid\": 1, \"tempid\": 9999}}, 7]}");
    press("shejiao_haoyou");
    EXPECT_FALSE(named("label_day"));
    // Neither the line break nor the length may give the name a second line.
    EXPECT_EQ(named<eng::Label>("label_name")->lines().size(), 1U);
    press("label_name");
    press("huanshouxiangqing");
    press("fanhui");
    press("haoyou_shanchu");
    hub().openHaoyouQingqiu();
    rest();
    press("menu_yes");
    press("queding");
    EXPECT_FALSE(isLoading());
}

TEST_F(Friends, AnInvitationCodeIsSharedAndAnotherUsedOnce) {
    hostAnswers = false;
    press("shejiao_yaoqing");
    press("shejiao_fenxiangyouli");
    EXPECT_THAT(hostCalls(HostCall::Share).at(0)["description"].asString(), HasSubstr(textOf("yaoqingma")));
    // The box is still empty here; the code goes to the server all the same and is refused as
    // unknown.
    press("use");
    dismissBox("server_codeUnknown");

    // The other account uses the veteran's code, and this is the one guest that the screen counts
    // at the end.
    other().call(cmd::kUseInvitation, jsonObject({{"invitation", textOf("yaoqingma")}}));
    other().collectPushes();
    // Taken from the other account's own record, so the code typed in is a real one and not the
    // player's own.
    const std::string code = other().call(cmd::kPlayerInfo)["data"]["invitation_code"].asString();
    typeInto("yaoqingma2", code);
    press("use");
    // Only the button goes grey: the box keeps the code, and the keyboard.
    EXPECT_FALSE(isEnabled("use"));
    EXPECT_EQ(textOf("yaoqingma2"), code);
    tap("yaoqingma2");
    EXPECT_TRUE(eng::keyboard().focused());
    press("fanhui");
    // The hub starts with 6 on this badge. The two codes used, one in each direction, have brought
    // it to 8.
    EXPECT_THAT(badge("cishu_03"), HasSubstr("cishu_8"));
    // Once the record says so, the box and the button are both shut, and the box is empty.
    gameData().playerRecord.useinvitation = true;
    press("shejiao_yaoqing");
    EXPECT_FALSE(isEnabled("use"));
    EXPECT_EQ(textOf("yaoqingma2"), "");
    tap("yaoqingma2");
    EXPECT_FALSE(eng::keyboard().focused());
    EXPECT_EQ(textOf("count"), "1");
}

} // namespace
