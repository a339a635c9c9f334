#pragma once

#include "chat/CSMNetwork.h"
#include "chat/TSingleton.h"

/// Speaks the chat protocol: connects, logs in, and hands what arrives to the chat store.
class MsgControl : public ConnectProtocol, public TSingleton<MsgControl> {
public:
    void SetServerConfig(std::string address, int port);
    /// Replaces the connection with a new one; false when that fails at once.
    bool ConnectToServer();
    void DisconnectServer() { network_ = nullptr; }
    /// False when there is no connection object, or when the message closed the connection.
    bool SendMsg(const chat::Packet& packet);
    /// Whether the connection is up.
    [[nodiscard]] bool getNetStatus() const { return network_ && network_->isConnected(); }
    [[nodiscard]] Traffic traffic() const { return network_ ? network_->traffic() : Traffic{}; }

private:
    void callConnect(ConnectResult result) override;
    void callConnectRecv(const chat::Packet& packet) override;

    std::string address_;
    int port_ = 0;
    eng::Ref<CSMNetwork> network_;
};
