#pragma once

#include "base/Commands.h"
#include "net/SocketManager.h"

// What a screen needs to talk to the game server:
//
//     listen(cmd::kLockPet, this, &LockLayer::rec_409);   // once, in init() or onLoaded()
//     sendAndWait(cmd::kLockPet, {{"chaid", chaid}});
//
//     void LockLayer::rec_409(const Reply& reply) {
//         if (finishRequest(reply))
//             show(reply.data());
//     }

using RequestMembers = std::initializer_list<std::pair<const char*, Json::Value>>;

/// Has the replies and pushes of a command go to the target for as long as it lives. See RegisterSocketMsgCall.
template <class T, class Handler>
void listen(int command, T* target, Handler handler) {
    SocketManager::getInstance()->RegisterSocketMsgCall(command, target, std::move(handler));
}

/// Sends exactly this body.
void sendBody(int command, const Json::Value& body);
/// Sends the members, and "characterId" with them.
void sendRequest(int command, RequestMembers members = {});
/// The same behind the loading overlay, which the reply's handler must close.
void sendAndWait(int command, RequestMembers members = {});

/// Shows the text of the reply's "message", if it has one, in the message box.
void showRefusal(const Reply& reply);
/// Closes the loading overlay and tells whether the request succeeded; if not, shows the refusal.
bool finishRequest(const Reply& reply);
