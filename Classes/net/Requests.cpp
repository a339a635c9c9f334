/*
 * Builds the JSON requests and settles their replies, with the loading overlay spanning the time
 * between sendAndWait() and finishRequest().
 */
#include "net/Requests.h"

#include "CData.h"
#include "widgets/CustomPopTest.h"

void sendBody(int command, const Json::Value& body) {
    SocketManager::getInstance()->sendMessage(writeJson(body), command);
}

void sendRequest(int command, RequestMembers members) {
    Json::Value body = jsonObject(members);
    // Set after the members, so it replaces any "characterId" among them.
    body["characterId"] = gameData().getCharactorId();
    sendBody(command, body);
}

void sendAndWait(int command, RequestMembers members) {
    sendRequest(command, members);
    CData::showLoading();
}

void showRefusal(const Reply& reply) {
    if (const std::string key = reply.message(); !key.empty())
        showNotice(getConfigOfchinese(key));
}

bool finishRequest(const Reply& reply) {
    // Closed before the result is looked at, so a refusal does not leave the overlay up.
    CData::closeLoading();
    if (!reply.ok())
        showRefusal(reply);
    return reply.ok();
}
