/*
 * Copies the server's player record into a message and overwrites data members only there, leaving
 * the record itself unchanged.
 */
#include "tests/game/hub/HubTest.h"

#include "server/game/Messages.h"

void test::AtHome::pushPlayer(std::initializer_list<std::pair<const char*, Json::Value>> changes) {
    Json::Value message;
    editPlayer([&](server::Player& player) { message = server::playerInfoMessage(player); });
    for (const auto& [member, value] : changes)
        message["data"][member] = value;
    push(cmd::kPlayerInfo, writeJson(message));
}
