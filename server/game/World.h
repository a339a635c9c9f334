#pragma once

#include "server/game/Player.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace server {

class Realm;

/// What a transaction has to tell the clients once it is committed.
struct Outbox {
    static constexpr int kEveryone = 0;

    struct Push {
        int characterId;
        int command;
        Json::Value body;
    };
    struct ChatPush {
        int characterId;
        chat::Packet packet;
    };

    std::vector<Push> beforeReply, afterReply;
    std::vector<ChatPush> chat;
};

/// The game as one transaction sees it. Players are loaded when they are asked for, and live until it ends.
class World {
public:
    explicit World(Realm& realm);

    [[nodiscard]] const Tables& tables() const;

    /// The clock stands still during a transaction.
    [[nodiscard]] Time now() const { return now_; }
    /// Calendar days are numbered from 1 January 1970, a Thursday, in the server's time zone.
    [[nodiscard]] int dayOf(Time time) const;
    [[nodiscard]] int today() const { return dayOf(now_); }
    [[nodiscard]] Time startOfDay(int day) const;
    /// The day that is this week's Monday.
    [[nodiscard]] int firstDayOfWeek() const;

    /// A whole number from `least` to `most`, both included.
    int random(int least, int most);
    bool chance(int percent) { return random(1, 100) <= percent; }
    /// One element of a list that is not empty.
    template <class List>
    auto pick(const List& list) {
        return list[random(0, static_cast<int>(std::size(list)) - 1)];
    }

    /// Null when there is no such character.
    Player* findPlayer(int id);
    Player* findPlayer(std::string_view name);
    /// Every character, seeded or real, by id.
    std::vector<Player*> allPlayers();
    [[nodiscard]] bool isOnline(int id) const;
    /// An empty character with a new id. NewCharacters.h makes playable ones.
    Player& addPlayer(const std::string& name);

    /// A feature's record that belongs to no one character: see Sections.
    template <class Record>
    Record& section() {
        return shared().get<Record>();
    }
    /// The next number of a named series, which never repeats.
    int nextId(const std::string& series, int first = 1);

    void pushToEveryone(int command, Json::Value body);

private:
    friend class Player;
    friend class Realm;

    struct Loaded {
        Loaded(World& world, const Character& character) : player(world, character), before(character) {}

        Player player;
        Character before;
        std::string savedText;
        bool hadFullStamina = false;
        std::optional<Json::Value> infoBefore; ///< only for players who are online
    };

    Sections& shared();
    /// Saves what has changed and adds the automatic pushes.
    Outbox finish();
    void pushChanges(Loaded& loaded);

    Realm& realm_;
    Time now_;
    std::map<int, Loaded> loaded_;
    std::optional<Sections> shared_;
    std::string sharedText_;
    Outbox outbox_;
};

} // namespace server
