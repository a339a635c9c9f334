// Bulletins, and the broadcasts of the marquee.

#include "server/features/News.h"

#include "server/game/Feature.h"

namespace server {
namespace {

// Lies outside the Broadcast enum, whose values begin at 1, and makes the first parameter the
// whole sentence.
constexpr int kFreeText = 0;
constexpr int kLevelsPerBroadcast = 5;

// Set at login and cleared when the greeting goes out, so that one login brings at most one
// greeting.
struct Greeting {
    static constexpr const char* kSection = "greeting";
    bool due = false;
    STORED_FIELDS(due)
};

// The parameter list has three entries for every kind; those not given are empty strings.
Json::Value broadcastMessage(int kind, const std::string& first, const std::string& second = {},
                             const std::string& third = {}) {
    return jsonObject({{"type", kind}, {"paramList", jsonArray({first, second, third})}});
}

// Sends the keys of the packaged bulletins, 1 up to the number of table rows, and not their
// content. The welcome bulletin is sent in full, with language keys as its title and text.
Json::Value bulletins(Player& me, const JsonView&) {
    Json::Value packaged = jsonArray();
    for (int key = 1; key <= std::ssize(me.tables.tableRows("bulletin")); ++key)
        packaged.append(key);
    const Json::Value welcome = jsonObject({
        {"title", "server_welcomeTitle"},
        {"titleImage", ""},
        {"contentsImage", ""},
        {"contents", "server_welcomeText"},
    });
    return ok({{"data", packaged}, {"sysBulletin", jsonArray({welcome})}});
}

/// The client listens for broadcasts only once its home page stands, and that is when it asks for the friend list.
void greetAtHome(Player& me, const event::RequestHandled& handled) {
    // The command is tested first, so other requests leave the flag alone. The exchange clears it,
    // and later friend lists bring no second greeting.
    if (handled.command == cmd::kFriendList && std::exchange(me.section<Greeting>().due, false))
        me.pushAfterReply(cmd::kBroadcast, broadcastMessage(kFreeText, "Welcome back, " + me.name + "!"));
}

// Announces levels 5, 10, 15 and so on, to keep the marquee from filling up.
void announceLevel(Player& me, const event::LevelReached& reached) {
    if (reached.level % kLevelsPerBroadcast == 0)
        broadcast(me, Broadcast::PlayerLevel, std::to_string(reached.level));
}

// Relies on the recharged total already including this purchase. Subtracting it gives the total
// before: with a threshold of 1000, a total of 1200 after buying 300 was 900, so the level is new
// and is announced. A total of 1400 was 1100 before, and a plain recharge is announced.
void announceRecharge(Player& me, const event::Recharged& recharge) {
    const auto* reached = me.tables.getConfigOfVIPPackage(me.vipLevel());
    if (reached && me.recharged - recharge.crystals < reached->gold)
        broadcast(me, Broadcast::VipLevel, std::to_string(reached->level));
    else
        broadcast(me, Broadcast::Recharge);
}

const Feature kFeature([](Registry& on) {
    on.command(cmd::kBulletins, bulletins);
    // Players still in the tutorial get no greeting at this login.
    on.event<event::LoggedIn>([](Player& me, auto) { me.section<Greeting>().due = !me.inTutorial(); });
    on.event<event::RequestHandled>(greetAtHome);
    on.event<event::LevelReached>(announceLevel);
    on.event<event::Recharged>(announceRecharge);
});

} // namespace

// The values of the enum are sent as the message type, so renumbering them would change which
// sentence the client builds.
void broadcast(Player& subject, Broadcast kind, const std::string& second, const std::string& third) {
    subject.world.pushToEveryone(cmd::kBroadcast,
                                 broadcastMessage(static_cast<int>(kind), subject.name, second, third));
}

} // namespace server
