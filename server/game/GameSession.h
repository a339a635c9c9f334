#pragma once

#include "base/GameFrame.h"
#include "base/Json.h"
#include "server/net/Session.h"

namespace server {

class Realm;
struct Account;

/// One client of the game server. It answers the commands that decide who the client is, and hands all others to the
/// features, for that character only.
class GameSession final : public Session {
public:
    GameSession(Realm& realm, Link& link);
    ~GameSession() override;

    void receive(std::string_view bytes) override;
    void send(int command, std::string_view text);
    /// The same, whatever the realm's censor would say.
    void transmit(int command, std::string_view text);

    [[nodiscard]] int characterId() const { return characterId_; }
    /// Whether the game has begun, so that the client is ready for pushes.
    [[nodiscard]] bool playing() const { return playing_; }

private:
    void handle(const GameFrame& frame);
    void dispatch(int command, const JsonView& request);
    void logIn(const JsonView& request);
    void reconnect(const JsonView& request);
    void createCharacter(const JsonView& request);
    void beginGame();
    void runFeature(int command, const JsonView& request);
    void bind(const Account& account);
    void reply(int command, const Json::Value& body);

    Realm& realm_;
    Link& link_;
    GameFrameReader reader_;
    int accountId_ = 0;
    int characterId_ = 0;
    bool playing_ = false;
    bool displaced_ = false; ///< its account has logged in on another connection
};

} // namespace server
