/*
 * Sits between the connection and the chat store: it opens the connection, logs in once that is
 * up, and passes each packet to the store.
 */
#include "chat/MsgControl.h"

#include "CData.h"
#include "chat/chatDataManager.h"

void MsgControl::SetServerConfig(std::string address, int port) {
    address_ = std::move(address);
    port_ = port;
}

bool MsgControl::ConnectToServer() {
    // Stored before connecting, since an immediate failure calls callConnect, which clears
    // network_ during this call.
    network_ = eng::makeRef<CSMNetwork>();
    return network_->Connect(address_, port_, this);
}

bool MsgControl::SendMsg(const chat::Packet& packet) {
    return network_ && network_->Send(chat::encode(packet));
}

void MsgControl::callConnect(ConnectResult result) {
    if (result == ConnectResult::Connected)
        SendMsg(chat::Login{gameData().getCharactorId(), gameData().playerRecord.rolename});
    else
        DisconnectServer();
}

void MsgControl::callConnectRecv(const chat::Packet& packet) {
    chatDataManager::getInstance()->Process(packet);
}
