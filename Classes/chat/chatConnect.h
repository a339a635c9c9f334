#pragma once

#include "chat/TSingleton.h"

#include <string>

/// Starts the connection to the customer-service chat.
class chatConnect : public eng::Object, public TSingleton<chatConnect> {
public:
    /// Connects the logged-in player to the configured chat server, in place of any earlier connection.
    static void connectPlayer();

    void setNetConfig(const std::string& host, int port);
    /// Makes a new MsgControl the current one, and has it connect.
    void _connectServer() const;

private:
    std::string address_;
    int port_ = 0;
};
