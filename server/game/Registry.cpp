/*
 * Finds the one handler of a command by its number, and passes an event to its subscribers in the
 * order they were added.
 */
#include "server/game/Registry.h"

#include <stdexcept>

namespace server {

Registry& Registry::instance() {
    // Built on first use, so static initialisers in other source files can register whatever order
    // they run in.
    static Registry registry;
    return registry;
}

void Registry::command(int id, Handler handler) {
    if (!handlers_.emplace(id, std::move(handler)).second)
        throw std::logic_error("two features handle command " + std::to_string(id));
}

const Handler* Registry::handlerOf(int command) const {
    const auto found = handlers_.find(command);
    return found != handlers_.end() ? &found->second : nullptr;
}

void Registry::publish(Player& player, std::type_index type, const void* event) const {
    if (const auto found = subscribers_.find(type); found != subscribers_.end()) {
        for (const auto& subscriber : found->second)
            subscriber(player, event);
    }
}

} // namespace server
