#pragma once

#include "base/ChatProtocol.h"
#include "server/net/Session.h"

namespace server {

class Realm;

/// One client of the chat server. What it sends reaches the features as event::ChatReceived.
class ChatSession final : public Session {
public:
    ChatSession(Realm& realm, Link& link);
    ~ChatSession() override;

    void receive(std::string_view bytes) override;
    void send(const chat::Packet& packet) { link_.send(chat::encode(packet)); }

    [[nodiscard]] int characterId() const { return characterId_; }

private:
    Realm& realm_;
    Link& link_;
    chat::Reader reader_;
    int characterId_ = 0;
};

} // namespace server
