#pragma once

#include "base/GameFrame.h"
#include "base/Json.h"
#include "engine/core/Object.h"

/// The body of a reply: {"result": flag, "message": text key, "data": ...}. Other members are read with [].
class Reply : public JsonView {
public:
    Reply() = default;
    explicit Reply(JsonView body) : JsonView(std::move(body)) {}

    /// Whether the body was JSON at all.
    [[nodiscard]] bool parsed() const { return exists(); }
    /// Whether "result" is true.
    [[nodiscard]] bool ok() const { return (*this)["result"].asBool(); }
    /// Whether there is a "result" and it is false; for replies that need not carry one.
    [[nodiscard]] bool refused() const { return has("result") && !ok(); }
    [[nodiscard]] JsonView data() const { return (*this)["data"]; }
    /// A key for getConfigOfchinese, or empty.
    [[nodiscard]] std::string message() const { return (*this)["message"].asString(); }
};

/// One frame from the game server, deciphered and parsed.
class Message : public eng::Object {
public:
    explicit Message(GameFrame frame) : frame_(std::move(frame)), reply_(parseJson(frame_.text)) {}

    [[nodiscard]] int GetCommandID() const { return frame_.command; }
    [[nodiscard]] const std::string& text() const { return frame_.text; }
    [[nodiscard]] const Reply& reply() const { return reply_; }

private:
    GameFrame frame_;
    Reply reply_;
};
