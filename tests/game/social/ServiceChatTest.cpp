/*
 * Runs the service chat from the home screen: sending, receiving, partner tabs, a lost connection
 * and scrolling the log. A test types and taps like a player through send, while deliver and
 * pushChat speak for the server. Results are read from the nodes on screen and from the
 * chatDataManager store, which outlives the screen and finds messages by id. The player's own
 * texts have negative ids there, from -1 downwards.
 */
#include "Loading/Loading.h"
#include "chat/CGmChatLayer.h"
#include "chat/MsgControl.h"
#include "chat/chatDataManager.h"
#include "tests/game/social/SocialTest.h"

namespace {

class ServiceChat : public test::SocialTest {
protected:
    ServiceChat() { playAtHome(); }

    void open() {
        hub().openQita();
        rest();
        tapCaption("text_gmChat");
        rest();
    }
    void send(const std::string& text) {
        typeInto("label_input", text);
        tap("send");
        settle();
        wait(0.2);
    }
    // The account picks the tab: 1 is the one open at first, 2 is behind server2.
    void deliver(int id, int account, const std::string& text) {
        server().pushChat(chat::ServiceText{id, account, CData::getCurTime(), "Desk", text});
        rest();
    }
    // Compares whole runs, so a text that is wrapped over several runs is not counted.
    [[nodiscard]] int timesShown(const std::string& text) const {
        const auto runs = all<LinkLable>();
        return static_cast<int>(std::ranges::count(runs, text, &eng::Label::text));
    }
    static chatDataManager& store() { return *chatDataManager::getInstance(); }
    static std::size_t bytesSent() { return MsgControl::current()->traffic().bytesOut; }
};

TEST_F(ServiceChat, ATextIsSentShownAndAnsweredAndTheNextMustWait) {
    EXPECT_EQ(store().getUnReadMsgNum(), 1);
    open();
    EXPECT_EQ(store().getUnReadMsgNum(), 0);
    // The log hangs from its fixed corner, and fills the area that the layout leaves it.
    const eng::Rect log = shown<RichTextUI>()->bounds();
    EXPECT_EQ(eng::Vec2(log.x, log.maxY()), eng::Vec2(65, 570));
    EXPECT_EQ(log.size(), named("message")->size());

    // Taken after opening, so that the difference covers this one exchange and not the login.
    const std::size_t before = bytesSent();
    send("你好%s");
    EXPECT_EQ(timesShown("你好%s"), 1);
    EXPECT_TRUE(sees("automatic"));
    // The text, and the acknowledgement of the answer alone.
    EXPECT_EQ(bytesSent() - before, 14 + 8 + 8U);

    // Too soon after the first text, so it is not stored as -2. It stays in the field, and
    // pressing send after the wait is enough.
    send("Again");
    EXPECT_FALSE(store().getChatInfo(-2));
    wait(1.5);
    press("send");
    EXPECT_EQ(timesShown("Again"), 1);
}

TEST_F(ServiceChat, LongTextsAndNamesAreCutBetweenCharacters) {
    // The character takes three bytes in UTF-8, so the text has 300. The cuts at 252 and 30 bytes
    // leave 84 and 10 whole characters.
    std::string hundred;
    for (int i = 0; i < 100; ++i)
        hundred += "好";
    open();
    gameData().playerRecord.rolename = hundred;
    send(hundred);
    EXPECT_EQ(store().getChatInfo(-1)->text, hundred.substr(0, 252));
    EXPECT_EQ(store().getChatInfo(-1)->name, hundred.substr(0, 30));
}

TEST_F(ServiceChat, AnyMessageIsShownOnceInsideTheLogUnderItsOwnTab) {
    open();
    deliver(900, 1, "Twice");
    // The id is the same as before, so the second delivery must not add a run.
    deliver(900, 1, "Twice");
    EXPECT_EQ(timesShown("Twice"), 1);
    // Percent sequences, a byte that is never valid UTF-8, and 240 wide letters without a space to
    // break at: every run must still lie within the log's sides, with a point of tolerance.
    server().pushChat(chat::ServiceText{899, 1, 0, "%s%n\xff", "%s%n\xff" + std::string(240, 'W')});
    rest();
    const eng::Rect log = shown<RichTextUI>()->windowBounds();
    for (const LinkLable* run : all<LinkLable>())
        EXPECT_TRUE(run->windowBounds().x > log.x - 1 && run->windowBounds().maxX() < log.maxX() + 1) << run->text();

    const int badges = countPictures("cishu_1.png");
    // Account 2 is not on show, so its text raises a badge on its tab and stays out of the open
    // log.
    deliver(901, 2, "Other");
    EXPECT_EQ(timesShown("Other"), 0);
    EXPECT_EQ(countPictures("cishu_1.png"), badges + 1);
    press("server2");
    // The first tab's text is subtracted, so the check fails if the old log is still there: 1 - 1
    // would give 0.
    EXPECT_EQ(timesShown("Other") - timesShown("Twice"), 1);
    EXPECT_EQ(countPictures("cishu_1.png"), badges);

    server().pushChat(chat::OnlineStatus{2, false});
    rest();
    EXPECT_EQ(textOf("label_server2"), "Shop: away");
    press("face_book");
    EXPECT_EQ(hostCalls(HostCall::OpenLink).at(0)["openUrl"].asString(), currentHost().settings.socialUrl);

    press("fanhui");
    EXPECT_FALSE(store().getIsChatting());
    EXPECT_EQ(store().getCurChatObject(), 0);
}

TEST_F(ServiceChat, NothingIsSentWithoutAConnectionOrAPartner) {
    open();
    // Partner 0 means none. The text stays in the field, so the second tap tries the same words
    // with a partner but no connection; neither attempt may store a message or clear the field.
    store().setCurChatObject(0);
    send("Hello");
    press("server2");
    server().closeConnections();
    wait(0.5);
    tap("send");
    EXPECT_FALSE(store().getChatInfo(-1));
    EXPECT_EQ(textOf("label_input"), "Hello");
}

TEST_F(ServiceChat, TheFirstTabGetsItsPartnerOnceConnected) {
    MsgControl::current()->DisconnectServer();
    // The store is shared and login has already put a message in it, so it is replaced by an empty
    // one to make the screen start without a partner.
    store() = {};
    hub().openKeFuLayer();
    EXPECT_TRUE(shown<Loading>());
    rest();
    EXPECT_FALSE(shown<Loading>());
    EXPECT_EQ(store().getCurChatObject(), 1);
    EXPECT_TRUE(sees("Welcome"));
}

TEST_F(ServiceChat, TheOverlayGoesWhenTheServerNeverAnswers) {
    MsgControl::current()->DisconnectServer();
    // The chat server takes no login for a character that is not in the game.
    gameData().setCharactorId(7);
    hub().openKeFuLayer();
    // Outlasts the overlay's time limit, after which a message box stands in its place.
    wait(22);
    EXPECT_FALSE(shown<Loading>());
    EXPECT_FALSE(boxText().empty());
}

TEST_F(ServiceChat, TheThumbAndTheLogFollowEachOther) {
    open();
    const eng::Node* thumb = named("progress");
    const eng::Rect track = thumb->windowBounds();
    // There is nothing to scroll yet, so the thumb fills its track and the drag must not move it.
    drag(middleOf(thumb), middleOf(thumb) + eng::Vec2(0, 80));
    EXPECT_EQ(thumb->windowBounds().y, track.y);

    // Sixty texts overflow the log: the thumb shrinks to a quarter and rests at the lower end of
    // the track.
    for (int id = 900; id < 960; ++id)
        server().pushChat(chat::ServiceText{id, 1, 0, "Desk", "Hi"});
    rest();
    const RichTextUI* log = shown<RichTextUI>();
    EXPECT_FLOAT_EQ(thumb->scaleY(), 0.25F);
    EXPECT_NEAR(thumb->windowBounds().y, track.y, 0.1);

    // The thumb's middle goes to the middle of the track, so the log must stand halfway between
    // its start offset and 0.
    drag(middleOf(thumb), {middleOf(thumb).x, track.y + track.height / 2});
    EXPECT_NEAR(log->offset().y, log->startOffset().y / 2, 2);
    const float middle = thumb->y();
    drag(middleOf(log), middleOf(log) - eng::Vec2(0, 150));
    EXPECT_GT(thumb->y(), middle);
}

TEST_F(ServiceChat, AFingerOnTheLogMovesTheThumbTheOtherWayFromItsFirstPoint) {
    open();
    const eng::Node* thumb = named("progress");
    // Read before the texts arrive, while the thumb is still as tall as its track.
    const float track = thumb->bounds().height;
    for (int id = 900; id < 960; ++id)
        server().pushChat(chat::ServiceText{id, 1, 0, "Desk", "Hi"});
    rest();
    const RichTextUI* log = shown<RichTextUI>();
    // The thumb moves by the ratio of its free way to the hidden part of the log. With a travel of
    // 300 and 1500 hidden, a drag of 60 would move it by 12.
    const float travel = track - thumb->bounds().height;
    const float hidden = log->contentSize().height - log->height();
    const float start = thumb->y();
    // The log itself waits for more than 20 points before it moves.
    drag(middleOf(log), middleOf(log) - eng::Vec2(0, 60));
    // All 60 points count, not 60 less the distance for which the log waits.
    EXPECT_NEAR(thumb->y(), start + travel * 60 / hidden, 0.01);
    drag(middleOf(log), middleOf(log) + eng::Vec2(0, 60));
    EXPECT_NEAR(thumb->y(), start, 0.01);
}

TEST_F(ServiceChat, TheThumbStaysWhileTheLogGlidesOn) {
    open();
    for (int id = 900; id < 960; ++id)
        server().pushChat(chat::ServiceText{id, 1, 0, "Desk", "Hi"});
    rest();
    const eng::Node* thumb = named("progress");
    const RichTextUI* log = shown<RichTextUI>();
    // A flick: the finger lets go while it is still moving fast.
    const eng::Vec2 from = middleOf(log);
    eng::touches().press(from);
    for (int i = 1; i <= 4; ++i) {
        // A step between the moves gives each its own frame, so the finger travels 40 points a
        // frame.
        step();
        eng::touches().move(from - eng::Vec2(0, 40.F * static_cast<float>(i)));
    }
    eng::touches().release(from - eng::Vec2(0, 160));
    step();
    // Taken after the release has been handled, so any later change comes from gliding alone.
    const float thumbY = thumb->y();
    const float offset = log->offset().y;
    wait(1);
    EXPECT_NE(log->offset().y, offset);
    EXPECT_EQ(thumb->y(), thumbY);
}

} // namespace
