/*
 * Hooks into the server's requests and replies, holds the replies in a queue and pushes them on
 * when their tick has come.
 */
#include "tests/soak/Tamperer.h"

namespace soak {

void Tamperer::attach(server::Server& server) {
    server.setInterceptor([this](int command, const JsonView&) {
        requested.insert(command);
        return onRequest ? onRequest(command) : server::Verdict::pass();
    });
    server.setCensor([this](int command, std::string_view text) {
        take({command, std::string(text)});
        return false;
    });
}

void Tamperer::take(Frame frame) {
    if (edit)
        edit(frame);
    sent.insert(frame.command);
    // An empty list from onFrame loses the frame, and two texts send two frames that are due in
    // the same tick.
    for (std::string& replacement : onFrame ? onFrame(frame) : std::vector{frame.text})
        queue_.push_back({{frame.command, std::move(replacement)}, tick_ + latency});
}

void Tamperer::deliver(server::Server& server) {
    ++tick_;
    // The clock has already moved on, so frames that fall due during a stall go out together after
    // it.
    if (stalledFor_ > 0) {
        --stalledFor_;
        return;
    }
    // With no latency, a frame taken in tick 5 goes out in tick 6. The loop stops at the first
    // frame that is not due, so a later one cannot overtake it.
    for (; !queue_.empty() && queue_.front().due < tick_; queue_.pop_front())
        server.push(queue_.front().frame.command, queue_.front().frame.text);
}

} // namespace soak
