#pragma once

#include "base/GameFrame.h"
#include "net/TcpSocket.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

/// One connection to the game server, with a thread that receives and one that sends. Once broken it stays so.
/// Its public functions are for the thread that owns it.
class SocketClient {
public:
    SocketClient(std::string address, int port, const std::string& cipherKey,
                 std::chrono::milliseconds firstFrameDelay);
    /// Drops whatever is queued, and ends both threads without waiting for the network.
    ~SocketClient();

    /// Starts to connect; a second call does nothing.
    void start();
    [[nodiscard]] ServerState state() const { return state_; }
    [[nodiscard]] Traffic traffic() const;

    /// The bytes of a request's frame; nothing when its text is too long for one.
    [[nodiscard]] std::optional<std::string> constructMessage(std::string_view text, int command) const;
    /// Queues a frame. Frames leave in order, once the connection is up and the first frame's delay is over.
    void sendMessage_(std::string frame);
    /// The oldest received frame, if there is one.
    std::optional<GameFrame> popReceivedMessage();
    [[nodiscard]] bool hasReceivedMessage() const;

private:
    using MyLock = std::unique_lock<std::mutex>;

    void runReceiver();
    bool connectServer();
    /// False when the connection has ended.
    bool receiveSome(GameFrameReader& reader);
    void pushReceivedMessage(GameFrame frame);

    void runSender();
    /// Waits for the next frame to send; nothing once the connection is broken.
    std::optional<std::string> takeOutgoing();
    bool writeWhole(std::string_view bytes);

    void breakOff();

    const std::string address_;
    const int port_;
    const kx::AES cipher_;
    const std::chrono::milliseconds firstFrameDelay_;
    const TcpSocket socket_;
    /// Becomes readable when the connection breaks, which ends any wait for the socket.
    const Descriptor interrupt_;

    /// Guards the queues, and every change of the state.
    mutable std::mutex mutex_;
    std::condition_variable wakeUp_;
    std::deque<std::string> outgoing_;
    std::deque<GameFrame> received_;
    std::atomic<ServerState> state_ = ServerState::Connecting;

    std::size_t bytesOut_ = 0;
    std::atomic<std::size_t> bytesIn_ = 0;
    std::thread receiver_, sender_;
};
