#pragma once

#include "base/ChatProtocol.h"
#include "engine/core/Object.h"
#include "net/TcpSocket.h"

/// How an attempt to connect to the chat server ended.
enum class ConnectResult { Connected = 1, Failed = 2, Refused = 3, TimedOut = 4 };

/// What a chat connection tells its owner, who may let go of the connection in any of these.
class ConnectProtocol : public eng::Object {
public:
    virtual void callConnectOut() {}
    virtual void callConnectRecv(const chat::Packet& /*packet*/) {}
    virtual void callConnect(ConnectResult /*result*/) {}
};

/// One connection to the chat server. It has no thread: a timer polls its socket. Once closed it stays so.
class CSMNetwork : public eng::Object {
public:
    /// Starts to connect to a dotted address; false when that fails at once. The owner is held weakly.
    bool Connect(const std::string& address, int port, ConnectProtocol* owner);
    /// Without a connection the message is dropped, which counts as success. False when it closed the connection.
    bool Send(std::string_view message);

    [[nodiscard]] bool isConnected() const { return state_ == ServerState::Connected; }
    [[nodiscard]] Traffic traffic() const;

private:
    void _Update();
    void awaitConnection();
    void finishConnecting(ConnectResult result);
    void flush();
    void receive();
    void close();

    TcpSocket socket_;
    eng::Weak<ConnectProtocol> owner_;
    ServerState state_ = ServerState::NoConnection;
    double connectStart_ = 0;
    std::string unsent_;
    chat::Reader reader_;
    std::size_t bytesWritten_ = 0;
    std::size_t bytesRead_ = 0;
};
