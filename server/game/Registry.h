#pragma once

#include "base/Json.h"

#include <functional>
#include <map>
#include <typeindex>
#include <vector>

namespace server {

class Player;

/// Carries out a command for the logged-in player and returns the reply, or null when there is none.
using Handler = std::function<Json::Value(Player& me, const JsonView& request)>;

/// The handlers and subscribers of all features. It is filled before main() begins, and only read after.
class Registry {
public:
    static Registry& instance();

    /// Throws std::logic_error when the command has a handler already.
    void command(int id, Handler handler);

    template <class Event>
    void event(std::function<void(Player&, const Event&)> subscriber) {
        subscribers_[typeid(Event)].emplace_back(
            [subscriber](Player& player, const void* event) { subscriber(player, *static_cast<const Event*>(event)); });
    }

    [[nodiscard]] const Handler* handlerOf(int command) const;
    void publish(Player& player, std::type_index type, const void* event) const;

private:
    std::map<int, Handler> handlers_;
    std::map<std::type_index, std::vector<std::function<void(Player&, const void*)>>> subscribers_;
};

} // namespace server
