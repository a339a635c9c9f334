#pragma once

#include "engine/core/Callback.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {

/// What a notification carries: nothing, a number or a flag.
using Note = std::optional<int>;

/// Named notifications inside the process. An observer is held weakly and need not sign off.
class Notifications {
public:
    /// The handler takes a Note or nothing. Observing a name again replaces the observer's earlier handler.
    template <class T, class Handler>
    void observe(const std::string& name, T* observer, Handler handler) {
        add(name, observer, weakCall(observer, handler));
    }
    void forget(const std::string& name, const Object* observer);
    /// Calls the observers now, in the order in which they signed on.
    void post(const std::string& name, Note note = {});

private:
    struct Observer {
        std::string name;
        Weak<Object> object;
        std::function<void(Note)> handler;
    };

    void add(const std::string& name, Object* observer, std::function<void(Note)> handler);

    std::vector<std::shared_ptr<Observer>> observers_;
};

Notifications& notifications();

} // namespace eng
