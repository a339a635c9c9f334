/*
 * Keeps one pending request per answer command: await files it, a message of that command drops
 * it, and a reconnect that is not refused runs those still left.
 */
#include "zhujiemian/StartRequests.h"

#include "net/Requests.h"

bool StartRequests::init() {
    listen(cmd::kReconnect, this, &StartRequests::onReconnected);
    return true;
}

void StartRequests::send(int answer, const eng::Callback& request) {
    // Filed before it is made, so even an immediate reply finds its entry.
    await(answer, request);
    request();
}

void StartRequests::await(int answer, eng::Callback request) {
    // A newer request with the same answer replaces the older one.
    settle(answer);
    unanswered_.push_back({answer, std::move(request)});
    listen(answer, this, &StartRequests::onAnswer);
}

void StartRequests::repeatUnanswered() {
    for (const Request& request : unanswered_)
        request.make();
}

void StartRequests::onReconnected(const Reply& reply) {
    if (!reply.refused())
        repeatUnanswered();
}

void StartRequests::settle(int answer) {
    std::erase_if(unanswered_, [answer](const Request& request) { return request.answer == answer; });
}
