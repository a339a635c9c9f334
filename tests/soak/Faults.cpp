/*
 * Works out what reaches the game in place of one server message. Fault::apply settles the faults
 * of delivery and of the raw text itself; from Missing on, it parses the message and lets Spoiler
 * change the members in place. Which members are hit depends only on the fault's name and the
 * member's path, so a fault does the same damage to the same message each time.
 */
#include "tests/soak/Faults.h"

#include "base/Json.h"

#include <fmt/format.h>

#include <array>
#include <climits>
#include <random>

namespace soak {
namespace {

constexpr int kChoices = 3;

class Spoiler {
public:
    explicit Spoiler(const Fault& fault) : fault_(fault) {}

    void spoilMembers(Json::Value& value, const std::string& path) const {
        if (value.isArray()) {
            // Elements get no index, so the ids in a list under data share the path ".data[].id"
            // and with it the same dice.
            for (Json::Value& element : value)
                spoil(element, path + "[]");
        } else {
            for (const std::string& name : value.getMemberNames())
                if (!path.empty() || name != "result") // Without it most handlers would read no further.
                    spoil(value[name], path + '.' + name);
            // Null is how replacement says "leave it out". Members that were null from the start
            // go as well, while array elements stay as nulls.
            for (const std::string& name : value.getMemberNames())
                if (value[name].isNull())
                    value.removeMember(name);
        }
    }

private:
    /// The same for all members with that path, so that a whole column of a list is spoiled and the others are not.
    [[nodiscard]] unsigned diceFor(const std::string& path) const {
        std::string seed = fmt::format("{} {}", fault_.name(), path);
        std::seed_seq sequence(seed.begin(), seed.end());
        std::array<unsigned, 1> dice{};
        sequence.generate(dice.begin(), dice.end());
        return dice[0];
    }

    void spoil(Json::Value& value, const std::string& path) const {
        const unsigned dice = diceFor(path);
        // A third of the paths are chosen, and for half of those a container is replaced whole: 12
        // divides by 6, so it goes; 9 only by 3, so its members are visited instead. With choice 0
        // containers are always entered, or nothing below the top would be reached.
        const bool chosen = fault_.choice == 0 || dice % 3 == 0;
        const bool isShape = fault_.kind == Fault::Missing || fault_.kind == Fault::WrongType;
        if ((value.isObject() || value.isArray()) && !(isShape && fault_.choice != 0 && dice % 6 == 0))
            spoilMembers(value, path);
        else if (chosen)
            value = replacement(value, dice / 6);
    }

    [[nodiscard]] Json::Value replacement(const Json::Value& value, unsigned dice) const {
        const auto oneOf = [dice](std::initializer_list<Json::Value> some) { return some.begin()[dice % some.size()]; };
        switch (fault_.kind) {
        case Fault::WrongType:
            if (value.isString() || value.isArray())
                return oneOf({7, true, jsonObject({{"id", 1}})});
            return oneOf({"%s%n 7", jsonArray({1, "a"}), value.isObject() ? Json::Value(7) : jsonObject()});
        case Fault::Huge:
            if (value.isString())
                return value.asString().empty() ? value : std::string(300, 'W');
            // INT_MAX stands twice to get half of the draws; dice 7 gives 7 % 4 = 3, the last
            // entry.
            return value.isBool() ? value : oneOf({INT_MAX, INT_MAX, 1e300, 100'000'000});
        case Fault::Negative: return value.isString() || value.isBool() ? value : oneOf({INT_MIN, -1, -1e300, -7});
        default: return {};
        }
    }

    Fault fault_;
};

} // namespace

std::string Fault::name() const {
    // Indexed by Kind, so a new kind needs its name at the same position.
    constexpr std::array kNames{"Refused", "RefusedSilently", "Doubled",  "Echoed",  "Slow",      "Late", "Lost",
                                "Empty",   "CutShort",        "NoObject", "Missing", "WrongType", "Huge", "Negative"};
    return kind >= Missing ? fmt::format("{}{}", kNames[kind], choice) : kNames[kind];
}

std::vector<std::string> Fault::apply(const std::string& text) const {
    switch (kind) {
    case Refused: return {R"({"result": false, "message": "server_fault"})"};
    case RefusedSilently: return {R"({"result": false})"};
    case Doubled: return {text, text};
    // The text is left as it is; the delay or the repetition has to come from the caller.
    case Echoed:
    case Slow:
    case Late: return {text};
    case Lost: return {};
    case Empty: return {""};
    case CutShort: return {text.substr(0, text.size() / 2)};
    case NoObject: return {"[1, 2]"};
    default: break;
    }
    Json::Value body = parseJson(text).raw();
    Spoiler(*this).spoilMembers(body, {});
    return {writeJson(body)};
}

const std::vector<Fault>& allFaults() {
    static const std::vector<Fault> all = [] {
        std::vector<Fault> faults;
        // Ten kinds come once and the four from Missing on three times, which makes 22 faults.
        for (int kind = Fault::Refused; kind <= Fault::Negative; ++kind)
            for (int choice = 0; choice < (kind >= Fault::Missing ? kChoices : 1); ++choice)
                faults.push_back({static_cast<Fault::Kind>(kind), choice});
        return faults;
    }();
    return all;
}

} // namespace soak
