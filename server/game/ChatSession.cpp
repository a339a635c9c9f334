#include "server/game/ChatSession.h"

#include "server/game/Events.h"
#include "server/game/Realm.h"

namespace server {

ChatSession::ChatSession(Realm& realm, Link& link) : realm_(realm), link_(link) {
    realm_.chatSessions.push_back(this);
}

ChatSession::~ChatSession() {
    std::erase(realm_.chatSessions, this);
}

void ChatSession::receive(std::string_view bytes) {
    reader_.feed(bytes);
    while (const auto packet = reader_.next()) {
        // The chat's login carries no password, so it counts only for a character who is in the game.
        if (const auto* login = std::get_if<chat::Login>(&*packet))
            characterId_ = realm_.isOnline(login->characterId) ? login->characterId : 0;
        if (characterId_ == 0)
            return link_.close();
        realm_.tryChange(characterId_, [&](Player& me) { me.emit(event::ChatReceived{*packet}); });
    }
    if (reader_.failed())
        link_.close();
}

} // namespace server
