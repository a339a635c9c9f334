/*
 * Runs the chat client against a bare socket peer and compares the exact bytes, the notifications
 * posted and the state of the message store. The fixture opens a connection through MsgControl,
 * takes the login message off the wire, and then writes packets that reach the store as the game
 * steps. MsgControl is replaced by each call of open, so the fixture's pointer is good only until
 * the next replacement or drop.
 */
#include "CData.h"
#include "chat/MsgControl.h"
#include "chat/chatDataManager.h"
#include "engine/core/Notifications.h"
#include "net/HostNames.h"
#include "tests/game/foundation/RawPeer.h"
#include "tests/support/Game.h"
#include "tests/support/Patience.h"

namespace {

class ChatConnection : public test::GameStage {
protected:
    // Makes a new MsgControl current and starts the attempt without waiting for its outcome, so
    // that tests can also watch an attempt fail.
    void open(int port) {
        control = MsgControl::makeCurrent();
        control->SetServerConfig(RawPeer::kAddress, port);
        control->ConnectToServer();
    }
    /// Returns the login message.
    std::string connect() {
        open(peer.port());
        peer.accept();
        pollUntil([this] { return control->getNetStatus(); });
        // The count belongs to one connection and must start at zero again, or deliver would wait
        // for bytes that the new MsgControl has not received.
        delivered_ = 0;
        return peer.read(44);
    }
    // Waits until the client has counted the bytes, then lets the game run so that they are
    // handled. Checks may follow directly. It reads control afterwards, so it must not be used
    // where the data makes the game drop MsgControl.
    void deliver(std::string_view data) {
        peer.write(data);
        delivered_ += data.size();
        test::awaitReally([this] { return control->traffic().bytesIn == delivered_; }, "the bytes");
        wait(0.1);
    }
    void deliver(const chat::Packet& packet) { deliver(chat::encode(packet)); }
    // Steps the game before each look at the condition, since the client's state moves on only
    // with the game.
    void pollUntil(const Condition& condition) {
        test::awaitReally([&] { return step(), condition(); }, "the chat connection");
    }
    static chatDataManager& store() { return *chatDataManager::getInstance(); }

    RawPeer peer;
    MsgControl* control = nullptr;

private:
    std::size_t delivered_ = 0;
};

TEST_F(ChatConnection, LogsInAndAcknowledgesInLittleEndian) {
    gameData().setCharactorId(0x0102);
    gameData().playerRecord.rolename = "Ada";
    // Two bytes of length, two of command, then 27 and the character id as four bytes each, lowest
    // first: 0x0102 becomes 2, 1, 0, 0. The name is filled up with zeros to 32 bytes, which makes
    // 12 + 32 = 44.
    EXPECT_EQ(connect(), bytes({44, 0, 0x79, 0x1b, 27, 0, 0, 0, 2, 1, 0, 0}) + "Ada" + std::string(29, '\0'));
    store().requestDeleteMsg(5);
    EXPECT_EQ(peer.read(8), bytes({8, 0, 0x86, 0x1b, 5, 0, 0, 0}));
}

TEST_F(ChatConnection, TheStoreKeepsAccountsInOrderAndEachMessageOnce) {
    std::vector<std::string> posted;
    for (const char* name : {kChatUnreadChanged, kChatMessageReceived, kChatStatusChanged}) {
        eng::notifications().observe(name, scene(), [&posted, name](eng::Note id) {
            posted.push_back(id ? fmt::format("{} {}", name, *id) : name);
        });
    }
    connect();
    deliver(chat::AccountList{{{9, true}, {4, false}}});
    deliver(chat::AccountList{{{2, true}, {9, false}}});
    // One byte at a time, so that the message has to be put together from many pieces.
    for (const char byte : chat::encode(chat::ServiceText{70, 4, 1000, "Mo", "Hello"}))
        deliver(std::string_view(&byte, 1));
    deliver(chat::OnlineStatus{4, true});
    EXPECT_FALSE(store().getIsFinishDataConnectRecive());
    deliver(chat::HistoryLoaded{});
    EXPECT_TRUE(store().getIsFinishDataConnectRecive());

    store().setIsChatting(true);
    // The same message id again with another text. The conversation below still has two messages,
    // and 70 keeps its first text.
    deliver(chat::ServiceText{70, 4, 1000, "Mo", "Again"});
    deliver(chat::ServiceText{12, 4, 1001, "Mo", "Anyone?"});
    deliver(chat::OnlineStatus{77, true});

    EXPECT_THAT(posted, testing::ElementsAre("_msg_Recieve_msg", "_ReceiveMessage 70", "_msg_Recieve_msg",
                                             "_ReceiveMessage 12", "_msg_Recieve_msg", "_msg_gm_status_change"));
    // getGmIndex counts from one in order of arrival and gives -1 for an unlisted account: 9 is
    // first, 4 second, 2 third. The second list updates 9 without moving it. getGmOnLineByIndex
    // counts from zero, so its 1 is account 4.
    EXPECT_EQ(std::tuple(store().getGmIndex(9), store().getGmIndex(2), store().getGmIndex(77)), std::tuple(1, 3, -1));
    EXPECT_FALSE(store().getGmOnLine(9));
    EXPECT_TRUE(store().getGmOnLineByIndex(1));
    const auto conversation = store().getGMChatInfo(4);
    ASSERT_EQ(conversation.size(), 2U);
    EXPECT_EQ(conversation[0]->text, "Hello");
    store().setMsgIsRead(70, true);
    EXPECT_EQ(store().getUnReadMsgNum(), 1);
}

TEST_F(ChatConnection, ShortAndUnknownMessagesAreIgnoredButImpossibleLengthsCloseIt) {
    for (const int length : {3, 12289}) {
        connect();
        // The first message ends after four bytes of content, too few for its command, and the
        // second is a bare header with a command that is not known. Both are passed over and the
        // connection stays up.
        deliver(bytes({8, 0, 0x7c, 0x1b, 1, 0, 0, 0}) + bytes({4, 0, 1, 1}));
        EXPECT_EQ(store().getChatInfo(1), nullptr);
        EXPECT_TRUE(control->getNetStatus());
        // A length includes the four bytes of the header, so 3 cannot be right; 12289 is too long.
        // After either, the place where the next message starts is unknown, so the connection is
        // closed.
        deliver(bytes({length, length >> 8, 0x7c, 0x1b}));
        EXPECT_FALSE(control->getNetStatus());
        EXPECT_EQ(peer.read(1), "");
    }
}

TEST_F(ChatConnection, ARefusedOrUnansweredAttemptLetsGoOfTheConnection) {
    // Reads control anew at each call, so it also serves after open has replaced the MsgControl.
    const auto isReleased = [this] { return control->traffic().state == ServerState::NoConnection; };
    open(kDeafPort);
    pollUntil(isReleased);
    EXPECT_FALSE(control->SendMsg(chat::Delete{1}));

    peer.clog();
    open(peer.port());
    // The unanswered attempt still accepts a message after 30.5 seconds and is given up within the
    // second that follows.
    wait(30.5);
    EXPECT_TRUE(control->SendMsg(chat::Delete{1})) << "dropped, which counts as success";
    wait(1);
    EXPECT_TRUE(isReleased());
}

TEST_F(ChatConnection, ItMayBeReplacedFromOneOfItsOwnNotifications) {
    connect();
    eng::notifications().observe(kChatUnreadChanged, scene(), [] { MsgControl::dropCurrent(); });
    // Both messages go out in one write, so the second can already be waiting when the observer of
    // the first destroys the MsgControl. They are written to the peer directly because deliver
    // would use control after that.
    peer.write(chat::encode(chat::ServiceText{1, 4}) + chat::encode(chat::ServiceText{2, 4}));
    pollUntil([] { return MsgControl::current() == nullptr; });
    EXPECT_EQ(peer.read(1), "");
}

TEST_F(ChatConnection, HostNamesResolveToDottedText) {
    EXPECT_EQ(_dnsParse("127.3.2.1"), "127.3.2.1");
    EXPECT_EQ(_dnsParse("localhost"), "127.0.0.1");
    EXPECT_EQ(_dnsParse(""), "0.0.0.0");
}

} // namespace
