#pragma once

#include <string>
#include <vector>

namespace soak {

/// Something that goes wrong with one message of the server.
struct Fault {
    enum Kind {
        /// The server does not carry the request out, and says why; or does not say why.
        Refused,
        RefusedSilently,
        Doubled,
        /// It comes once more when the script has ended.
        Echoed,
        /// By a few seconds, in which the player goes on tapping; or by longer than the overlay waits.
        Slow,
        Late,
        Lost,
        // From here on the text is damaged.
        Empty,
        CutShort,
        NoObject,
        // From here on its members are.
        Missing,
        WrongType,
        Huge,
        Negative,
    };

    Kind kind;
    /// Which members are spoiled: 0 for all, anything else for a choice of its own.
    int choice = 0;

    [[nodiscard]] bool isRefusal() const { return kind <= RefusedSilently; }
    [[nodiscard]] bool isDamage() const { return kind >= Empty; }
    [[nodiscard]] std::string name() const;
    /// What arrives in the text's place.
    [[nodiscard]] std::vector<std::string> apply(const std::string& text) const;
};

const std::vector<Fault>& allFaults();

} // namespace soak
