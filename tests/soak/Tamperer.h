#pragma once

#include "server/Server.h"

#include <deque>
#include <set>

namespace soak {

/// Stands between the real server and the game. What the server sends is collected here, and handed on in order before
/// the next tick unless it is delayed, rewritten or thrown away.
class Tamperer {
public:
    struct Frame {
        int command;
        std::string text;
    };

    /// Needed again after a restart of the server.
    void attach(server::Server& server);
    /// As if the server had sent it.
    void take(Frame frame);
    /// Hands on what is due. Call it once a tick.
    void deliver(server::Server& server);
    [[nodiscard]] bool isEmpty() const { return queue_.empty(); }
    /// Nothing is handed on for that many ticks.
    void stall(int ticks) { stalledFor_ = ticks; }
    [[nodiscard]] bool isStalled() const { return stalledFor_ > 0; }
    void dropQueued() { queue_.clear(); }

    /// Decides what becomes of each request.
    std::function<server::Verdict(int command)> onRequest;
    /// Sets the scene, before onFrame is asked.
    std::function<void(Frame&)> edit;
    /// Gives the texts that are sent in a frame's place.
    std::function<std::vector<std::string>(const Frame&)> onFrame;
    /// Runs before each delivery, where it is safe to stop the server.
    std::function<void()> onTick;
    /// The ticks that each frame is on its way.
    int latency = 0;

    /// The commands seen so far, from the game and from the server.
    std::set<int> requested, sent;

private:
    struct Queued {
        Frame frame;
        int due;
    };

    std::deque<Queued> queue_;
    int tick_ = 0;
    int stalledFor_ = 0;
};

} // namespace soak
