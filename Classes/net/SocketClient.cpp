/*
 * Runs one connection on two threads that meet the owner at two queues under one mutex. The
 * receiver connects, then cuts the incoming bytes into frames for popReceivedMessage(); the sender
 * drains what sendMessage_() has queued. The state goes from Connecting to Connected or Broken,
 * and Broken is final. Either thread or the destructor may call breakOff(), which wakes whatever
 * is waiting.
 */
#include "net/SocketClient.h"

#include "engine/core/Log.h"

#include <poll.h>
#include <sys/eventfd.h>

#include <array>

namespace {

constexpr std::size_t kReadSize = 16384;

template <class T>
std::optional<T> takeFront(std::deque<T>& queue) {
    if (queue.empty())
        return std::nullopt;
    std::optional<T> front = std::move(queue.front());
    queue.pop_front();
    return front;
}

} // namespace

SocketClient::SocketClient(std::string address, int port, const std::string& cipherKey,
                           std::chrono::milliseconds firstFrameDelay)
    : address_(std::move(address)), port_(port), cipher_(cipherKey), firstFrameDelay_(firstFrameDelay),
      interrupt_(eventfd(0, EFD_CLOEXEC)) {}

SocketClient::~SocketClient() {
    // Must precede the joins: the threads may be in waits without a time limit, which only a break
    // is sure to end.
    breakOff();
    for (std::thread* thread : {&receiver_, &sender_}) {
        if (thread->joinable())
            thread->join();
    }
}

void SocketClient::start() {
    if (!receiver_.joinable())
        receiver_ = std::thread(&SocketClient::runReceiver, this);
}

Traffic SocketClient::traffic() const {
    return {state_, socket_.localPort(), bytesOut_, bytesIn_};
}

std::optional<std::string> SocketClient::constructMessage(std::string_view text, int command) const {
    return encodeFrame(cipher_, command, text);
}

void SocketClient::sendMessage_(std::string frame) {
    bytesOut_ += frame.size();
    {
        const MyLock lock(mutex_);
        outgoing_.push_back(std::move(frame));
    }
    wakeUp_.notify_one();
    // The sender starts with the first frame, so the first frame's delay counts from that request
    // and not from start().
    if (!sender_.joinable())
        sender_ = std::thread(&SocketClient::runSender, this);
}

std::optional<GameFrame> SocketClient::popReceivedMessage() {
    const MyLock lock(mutex_);
    return takeFront(received_);
}

bool SocketClient::hasReceivedMessage() const {
    const MyLock lock(mutex_);
    return !received_.empty();
}

void SocketClient::runReceiver() {
    if (connectServer()) {
        GameFrameReader reader(cipher_);
        while (receiveSome(reader)) {
        }
    }
    breakOff();
}

bool SocketClient::connectServer() {
    // poll() ignores a negative descriptor, so without the event descriptor nothing could
    // interrupt a wait; the attempt is given up instead.
    int error = interrupt_.number() < 0 ? EMFILE : socket_.connect(address_, port_);
    if (error == 0) {
        if (!socket_.await(POLLOUT, interrupt_))
            return false;
        error = socket_.connectError();
    }
    if (error != 0) {
        eng::log("socket connect error:{}", error);
        return false;
    }

    const MyLock lock(mutex_);
    // A break may have come in while connecting, and must not be overwritten with Connected.
    if (state_ != ServerState::Connecting)
        return false;
    state_ = ServerState::Connected;
    wakeUp_.notify_one();
    return true;
}

bool SocketClient::receiveSome(GameFrameReader& reader) {
    if (!socket_.await(POLLIN, interrupt_))
        return false;
    std::array<char, kReadSize> buffer;
    const TcpSocket::Transfer transfer = socket_.read(buffer);
    reader.feed({buffer.data(), transfer.bytes});
    while (std::optional<GameFrame> frame = reader.next())
        pushReceivedMessage(std::move(*frame));
    if (reader.failed()) {
        eng::log("The game server sent a frame of impossible length");
        return false;
    }
    // Counted after the frames are queued, so whoever sees the new count can already find them
    // there.
    bytesIn_ += transfer.bytes;
    return transfer.open;
}

void SocketClient::pushReceivedMessage(GameFrame frame) {
    const MyLock lock(mutex_);
    received_.push_back(std::move(frame));
}

void SocketClient::runSender() {
    {
        MyLock lock(mutex_);
        // Being connected does not shorten this delay; only a break does.
        wakeUp_.wait_for(lock, firstFrameDelay_, [this] { return state_ == ServerState::Broken; });
    }
    while (const std::optional<std::string> frame = takeOutgoing()) {
        if (!writeWhole(*frame))
            breakOff();
    }
}

std::optional<std::string> SocketClient::takeOutgoing() {
    MyLock lock(mutex_);
    wakeUp_.wait(lock, [this] {
        return state_ == ServerState::Broken || (state_ == ServerState::Connected && !outgoing_.empty());
    });
    return state_ == ServerState::Broken ? std::nullopt : takeFront(outgoing_);
}

bool SocketClient::writeWhole(std::string_view bytes) {
    while (!bytes.empty()) {
        if (!socket_.await(POLLOUT, interrupt_))
            return false;
        const TcpSocket::Transfer transfer = socket_.write(bytes);
        if (!transfer.open)
            return false;
        // A write may take only a part: if 600 of 1000 bytes go, the last 400 wait for the next
        // round.
        bytes.remove_prefix(transfer.bytes);
    }
    return true;
}

void SocketClient::breakOff() {
    {
        const MyLock lock(mutex_);
        // Changed under the lock, or the sender could test the old state, miss the notification
        // and sleep on.
        state_ = ServerState::Broken;
    }
    wakeUp_.notify_one();
    // Nothing reads this count back, so the descriptor stays readable and ends later waits too.
    eventfd_write(interrupt_.number(), 1);
    socket_.shutDown();
}
