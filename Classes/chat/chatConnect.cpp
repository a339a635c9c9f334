/*
 * Looks up the configured chat host and starts a fresh MsgControl connecting to it.
 */
#include "chat/chatConnect.h"

#include "HostInterface.h"
#include "chat/MsgControl.h"
#include "net/HostNames.h"

void chatConnect::connectPlayer() {
    chatConnect* starter = makeCurrent();
    // The address must be set before _connectServer, which copies it into the new MsgControl.
    starter->setNetConfig(currentHost().settings.chatHost, chat::kServerPort);
    starter->_connectServer();
}

void chatConnect::setNetConfig(const std::string& host, int port) {
    address_ = _dnsParse(host);
    port_ = port;
}

void chatConnect::_connectServer() const {
    MsgControl* control = MsgControl::makeCurrent();
    control->SetServerConfig(address_, port_);
    control->ConnectToServer();
}
