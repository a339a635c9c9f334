#pragma once

#include "base/Json.h"

#include <stdexcept>

namespace server {

/// Ends a request: nothing that it changed is kept, and the reply is "result" false with `what()` as its "message".
class Refusal : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The message for what an honest client never asks.
inline constexpr const char* kBadRequest = "server_badRequest";
inline constexpr const char* kAlreadyClaimed = "server_alreadyClaimed";

/// Refuses the request, with the key of a text, unless the condition holds.
inline void require(bool condition, const char* messageKey = kBadRequest) {
    if (!condition)
        throw Refusal(messageKey);
}

/// What a pointer points to; the request is refused when it is null.
template <class T>
T& required(T* pointer, const char* messageKey = kBadRequest) {
    require(pointer != nullptr, messageKey);
    return *pointer;
}

/// A successful reply with these members beside "result".
inline Json::Value ok(std::initializer_list<std::pair<const char*, Json::Value>> members = {}) {
    Json::Value reply = jsonObject(members);
    reply["result"] = true;
    if (!reply.isMember("message"))
        reply["message"] = "";
    return reply;
}

/// A successful reply whose "data" is an object of these members.
inline Json::Value okData(std::initializer_list<std::pair<const char*, Json::Value>> members) {
    return ok({{"data", jsonObject(members)}});
}

/// "result" false. A handler that returns this, and does not throw, keeps its changes.
inline Json::Value failure(const char* messageKey = "") {
    return jsonObject({{"result", false}, {"message", messageKey}});
}

} // namespace server
