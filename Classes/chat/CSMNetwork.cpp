/*
 * Drives one non-threaded TCP connection through Connecting, Connected and Broken by a timer that
 * runs about 30 times a second. Each poll either checks on the attempt to connect or writes what
 * is waiting and then reads and hands on packets. Send queues in unsent_ and writes at once what
 * the socket takes. Closing only sets the state; the poll that finds it Broken stops the timer and
 * tells the owner.
 */
#include "chat/CSMNetwork.h"

#include "engine/actions/Scheduler.h"
#include "engine/core/Clock.h"

#include <poll.h>

#include <array>

namespace {

constexpr float kPollSeconds = 0.033F;
constexpr double kConnectTimeoutSeconds = 31;
constexpr std::size_t kSendBufferSize = 131072;
/// Keeps a server that never stops talking from holding up the frame.
constexpr int kMaxReadsPerPoll = 16;

} // namespace

bool CSMNetwork::Connect(const std::string& address, int port, ConnectProtocol* owner) {
    // The owner may drop its last reference inside callConnect, as MsgControl does on failure;
    // this keeps the object alive until the call returns.
    const eng::Ref<CSMNetwork> held = this;
    owner_ = owner;
    if (socket_.connect(address, port) != 0) {
        finishConnecting(ConnectResult::Failed);
        return false;
    }
    state_ = ServerState::Connecting;
    connectStart_ = eng::now();
    eng::scheduler().every(kPollSeconds, this, &CSMNetwork::_Update);
    return true;
}

bool CSMNetwork::Send(std::string_view message) {
    if (!isConnected())
        return true;
    // A backlog closes the connection instead of growing: with 131000 bytes waiting, 71 more are
    // accepted, but 72 reach the limit.
    if (message.size() > chat::kMaxMessageSize || unsent_.size() + message.size() >= kSendBufferSize) {
        close();
        return false;
    }
    unsent_ += message;
    flush();
    return isConnected();
}

Traffic CSMNetwork::traffic() const {
    // The socket's state rather than this object's, which only follows at the next poll.
    ServerState state = state_;
    if (state == ServerState::Connecting && socket_.isReady(POLLOUT))
        state = ServerState::Connected;
    if (state == ServerState::Connected && socket_.isReady(POLLRDHUP))
        state = ServerState::Broken;
    // Bytes that have arrived but are not yet read count as well, so the total does not lag behind
    // by a poll.
    return {state, socket_.localPort(), bytesWritten_, bytesRead_ + socket_.unreadBytes()};
}

void CSMNetwork::_Update() {
    if (state_ == ServerState::Connecting) {
        awaitConnection();
    } else if (isConnected()) {
        flush();
        receive();
    }

    // Also reached in the same poll when awaitConnection fails, so a failed attempt is followed by
    // callConnectOut after callConnect.
    if (state_ == ServerState::Broken) {
        eng::scheduler().stopAll(this);
        if (const auto owner = owner_.lock())
            owner->callConnectOut();
    }
}

void CSMNetwork::awaitConnection() {
    // A socket that can be written to has finished its attempt, for good or ill; connectError
    // tells which.
    if (socket_.isReady(POLLOUT))
        finishConnecting(socket_.connectError() == 0 ? ConnectResult::Connected : ConnectResult::Refused);
    else if (eng::now() - connectStart_ >= kConnectTimeoutSeconds)
        finishConnecting(ConnectResult::TimedOut);
}

void CSMNetwork::finishConnecting(ConnectResult result) {
    // The state changes before the owner is told, because MsgControl logs in from within
    // callConnect, and Send would drop that message while not connected.
    state_ = result == ConnectResult::Connected ? ServerState::Connected : ServerState::Broken;
    if (const auto owner = owner_.lock())
        owner->callConnect(result);
}

void CSMNetwork::flush() {
    if (unsent_.empty())
        return;
    const TcpSocket::Transfer transfer = socket_.write(unsent_);
    // The socket may take only part; the rest stays at the front and goes out first at the next
    // flush.
    unsent_.erase(0, transfer.bytes);
    bytesWritten_ += transfer.bytes;
    if (!transfer.open)
        close();
}

void CSMNetwork::receive() {
    std::array<char, chat::kMaxMessageSize> buffer;
    for (int reads = 0; reads < kMaxReadsPerPoll && isConnected(); ++reads) {
        const TcpSocket::Transfer transfer = socket_.read(buffer);
        bytesRead_ += transfer.bytes;
        reader_.feed({buffer.data(), transfer.bytes});
        // One read can complete several packets or none. They are handed on before the closed
        // check below, so packets that came with the end of the stream still arrive.
        while (const std::optional<chat::Packet> packet = reader_.next()) {
            if (const auto owner = owner_.lock())
                owner->callConnectRecv(*packet);
        }
        if (!transfer.open || reader_.failed())
            close();
        if (transfer.bytes == 0)
            return;
    }
}

void CSMNetwork::close() {
    state_ = ServerState::Broken;
    socket_.shutDown();
}
