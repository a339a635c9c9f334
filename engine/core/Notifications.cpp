/*
 * Keeps one list of observers in signing order, which add() and forget() edit and post() walks.
 */
#include "engine/core/Notifications.h"

#include "engine/core/Service.h"

namespace eng {

Notifications& notifications() {
    return service<Notifications>();
}

void Notifications::add(const std::string& name, Object* observer, std::function<void(Note)> handler) {
    forget(name, observer);
    observers_.push_back(std::make_shared<Observer>(Observer{name, observer, std::move(handler)}));
}

void Notifications::forget(const std::string& name, const Object* observer) {
    // Clearing the pointer as well as erasing the entry also silences a post() in progress, whose
    // copy of the list shares the entry.
    for (const auto& entry : observers_)
        if (entry->name == name && entry->object.get() == observer)
            entry->object = nullptr;
    std::erase_if(observers_, [](const auto& entry) { return !entry->object; });
}

void Notifications::post(const std::string& name, Note note) {
    // Handlers may add or forget observers, which would upset a loop over observers_ itself.
    const auto before = observers_;
    for (const auto& entry : before)
        if (entry->name == name && entry->object)
            entry->handler(note);
}

} // namespace eng
