#pragma once

#include "tests/soak/Sitting.h"

namespace soak {

/// A short piece of play, and the messages in it that are worth spoiling.
struct Scenario {
    enum class Start { Home, Login, NewAccount };

    std::string name;
    /// See Script.h.
    std::string script;
    /// Requests that change something: refused, they must not look done, and they must never be paid for twice.
    std::vector<int> deeds;
    /// The other replies, and pushes.
    std::vector<int> news;
    /// Runs before the script.
    std::function<void(Sitting&)> prepare;
    Start start = Start::Home;

    [[nodiscard]] std::vector<int> commands() const;
    /// A new game that stands where the script begins, but for `prepare`.
    [[nodiscard]] std::unique_ptr<Sitting> sitDown() const;

    friend std::ostream& operator<<(std::ostream& out, const Scenario& scenario) { return out << scenario.name; }
};

const std::vector<Scenario>& scenarios();
const Scenario& scenario(const std::string& name);

} // namespace soak
