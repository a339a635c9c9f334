#pragma once

#include "engine/core/Callback.h"
#include "net/Message.h"

#include <vector>

/// The requests that are only made once. If the connection breaks before one is answered, nothing else would ever ask
/// again; so each is kept until its reply arrives, and repeated after a reconnect.
class StartRequests : public eng::Object {
public:
    /// Makes a request, which a message of the command `answer` settles.
    void send(int answer, const eng::Callback& request);
    /// The same for one that has been made already.
    void await(int answer, eng::Callback request);
    void repeatUnanswered();

private:
    struct Request {
        int answer;
        eng::Callback make;
    };

    bool init() override;
    void onReconnected(const Reply& reply);
    void onAnswer(Message* message) { settle(message->GetCommandID()); }
    void settle(int answer);

    std::vector<Request> unanswered_;
};
