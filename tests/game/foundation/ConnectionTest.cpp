/*
 * Checks the framed, encrypted game connection against a bare socket peer, byte for byte and
 * without the game around it. A test creates a SocketClient, queues frames or has the peer write
 * them, and then waits in real time for a frame or for the Broken state. Replacing or resetting
 * the client destroys the earlier one, which must work whatever its threads are doing.
 */
#include "net/SocketClient.h"
#include "tests/game/foundation/RawPeer.h"
#include "tests/support/Patience.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

/// The key of the example in FIPS-197, so that a block can be written out by hand.
const std::string kKey = bytes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});

// Builds the 17 bytes before a body, with length and command highest byte first. The length counts
// the four command bytes as well, so a body of 3 bytes needs 7. Command 8888 is 0x22b8 and ends
// the header with 22 b8.
std::string header(int length, int command) {
    return bytes({78, 37, 38, 48, 9, 0, 0, 0, 0}) + bytes({0, length >> 16, length >> 8, length}) +
           bytes({0, 0, command >> 8, command});
}

class Connection : public ::testing::Test {
protected:
    void open(int port, std::chrono::milliseconds delay = 0ms) {
        // Destroys the client of an earlier call before it makes the new one.
        client.emplace(RawPeer::kAddress, port, kKey, delay);
        client->start();
    }
    void connect(std::chrono::milliseconds delay = 0ms) {
        open(peer.port(), delay);
        peer.accept();
    }
    void send(int command, std::string_view text) { client->sendMessage_(*client->constructMessage(text, command)); }
    GameFrame receive() {
        test::awaitReally([this] { return client->hasReceivedMessage(); }, "a frame");
        return *client->popReceivedMessage();
    }
    void awaitBreak() {
        test::awaitReally([this] { return client->state() == ServerState::Broken; }, "the connection to break");
    }

    // Declared before the client, so that the client is destroyed first, while its peer still
    // exists.
    RawPeer peer;
    std::optional<SocketClient> client;
};

TEST_F(Connection, FramesQueuedBeforeItIsUpLeaveInOrderAsTheProtocolSpellsThem) {
    client.emplace(RawPeer::kAddress, peer.port(), kKey, 0ms);
    send(406, bytes({0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff}) +
                  "tail");
    send(105, "{}");
    client->start();
    peer.accept();

    // 17 bytes of header and 20 of body. The first 16 bytes of the body are one encrypted block;
    // the remaining four do not fill a block and go out as they are. The length is 20 + 4 = 24.
    EXPECT_EQ(peer.read(37), header(24, 406) +
                                 bytes({0x69, 0xc4, 0xe0, 0xd8, 0x6a, 0x7b, 0x04, 0x30, 0xd8, 0xcd, 0xb7, 0x80, 0x70,
                                        0xb4, 0xc5, 0x5a}) +
                                 "tail");
    EXPECT_EQ(peer.read(19), header(6, 105) + "{}");
}

TEST_F(Connection, TheFirstFrameWaitsForItsDelay) {
    connect(200ms);
    // Taken before the frame is queued, so the measured time covers the whole delay.
    const auto start = std::chrono::steady_clock::now();
    send(1, "");
    peer.read(kFrameHeaderSize);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms);
}

TEST_F(Connection, FramesAreAssembledFromPiecesAndSurviveTheClose) {
    connect();
    // Three frames: one with a body of three bytes, one without a body, and one that promises 9 -
    // 4 = 5 bytes but gets 3 before the close and so is not delivered.
    const std::string stream = header(7, 8888) + "[1]" + header(4, 905) + header(9, 1) + "cut";
    std::size_t written = 0;
    for (const char byte : stream) {
        peer.write({&byte, 1});
        ++written;
        // Waiting for the count after each byte keeps the bytes from arriving together.
        test::awaitReally([&] { return client->traffic().bytesIn == written; }, "a byte");
    }
    peer.close();
    awaitBreak();

    const GameFrame first = receive();
    EXPECT_EQ(first.command, 8888);
    EXPECT_EQ(first.text, "[1]");
    EXPECT_EQ(receive().text, "");
    EXPECT_FALSE(client->hasReceivedMessage());
}

TEST_F(Connection, AnImpossibleLengthClosesItAndDeliversNothing) {
    // 3 is less than the four command bytes that a length includes, and 102388 is one above 102400
    // - 13.
    for (const int length : {3, 102400 - 13 + 1}) {
        connect();
        peer.write(header(length, 1) + std::string(1000, 'x'));
        awaitBreak();
        EXPECT_EQ(peer.read(1), "");
        EXPECT_FALSE(client->hasReceivedMessage());
    }
}

TEST_F(Connection, ItBreaksWhereNobodyListensOrTheAddressIsUnknown) {
    open(kDeafPort);
    awaitBreak();
    for (const char* address : {"", "0.0.0.0"}) {
        client.emplace(address, peer.port(), kKey, 0ms);
        client->start();
        awaitBreak();
    }
}

TEST_F(Connection, WritingToAClosedPeerRaisesNoSignal) {
    connect();
    peer.close();
    // The first write after the peer has closed may still succeed. Later ones meet the broken
    // connection, where a POSIX system would by default end the process with SIGPIPE.
    for (int i = 0; i < 50; ++i)
        send(1, std::string(kMaxFrameBodySize, 'x'));
    awaitBreak();
}

// Each of these would hang for as long as the network, or the delay, pleases.
TEST_F(Connection, ItCanBeDroppedWhileItsThreadsWait) {
    connect(24h);
    send(1, "held back by the delay");

    // Drops the client that is still holding its frame back for a day.
    connect();
    // The peer reads a single byte, so the buffers between the two fill up and the sending side is
    // stuck in the middle of its frames when the next open drops it.
    for (int i = 0; i < 200; ++i)
        send(1, std::string(kMaxFrameBodySize, 'x'));
    peer.read(1);

    peer.clog();
    open(peer.port());
    send(1, "held back by the attempt to connect");
    EXPECT_EQ(client->state(), ServerState::Connecting);
    client.reset();
}

} // namespace
