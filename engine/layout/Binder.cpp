/*
 * Searches the member and button lists that a reader lends it; it holds references, so it must not
 * outlive them.
 */
#include "engine/layout/Binder.h"

#include "engine/core/Log.h"

namespace eng {

// Of several members with one name, the first in the list wins.
Node* Binder::find(const std::string& name) const {
    const auto found =
        std::find_if(members_.begin(), members_.end(), [&name](const auto& entry) { return entry.first == name; });
    return found == members_.end() ? nullptr : found->second.get();
}

// Buttons may share a name, and each gets its own copy of the handler.
bool Binder::connect(const std::string& name, const std::function<void(Button*)>& handler) {
    bool any = false;
    for (const auto& candidate : buttons_) {
        if (candidate->handlerName() == name) {
            candidate->setHandler(handler);
            any = true;
        }
    }
    return any;
}

void Binder::reportMissing(const char* kind, const std::string& name) const {
    reportProblem(fmt::format("layout {} has no {} \"{}\" of the wanted type", file_, kind, name));
}

} // namespace eng
