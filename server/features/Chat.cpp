// The customer-service chat. Nobody sits at the other end, and the answer says so.

#include "server/game/Feature.h"

namespace server {
namespace {

const std::vector<chat::Account> kAccounts = {{1, true, "Help Desk"}, {2, true, "Shop Desk"}, {3, false, "Night Desk"}};
constexpr const char* kWelcome = "Welcome to Carom! If anything puzzles you, write to us here.";
constexpr const char* kAnswer = "Thanks for your message! This is an automatic reply: the local server has no staff. "
                                "The Help pages on the home page explain the game.";
// Applies to the whole inbox, across all accounts.
constexpr std::size_t kMaxUnread = 200;

struct UnreadText {
    int id = 0, accountId = 0;
    Time time = 0;
    std::string name, text;
    STORED_FIELDS(id, accountId, time, name, text)
};

// A message stays here until the client deletes it by id, so it is delivered again at each chat
// login until then.
struct Inbox {
    static constexpr const char* kSection = "chat";
    std::vector<UnreadText> unread;
    STORED_FIELDS(unread)
};

void deliver(Player& me, const UnreadText& message) {
    me.pushChat(
        chat::ServiceText{message.id, message.accountId, static_cast<int>(message.time), message.name, message.text});
}

void writeTo(Player& me, const chat::Account& from, const char* text) {
    auto& unread = me.section<Inbox>().unread;
    // Testing for equality is enough because messages are added only here, one at a time: the
    // 201st pushes out the oldest.
    if (unread.size() == kMaxUnread)
        unread.erase(unread.begin());
    // The id comes from a sequence of the world, and it is all that a later Delete names.
    unread.push_back({me.world.nextId("chat"), from.id, me.world.now(), from.name, text});
    deliver(me, unread.back());
}

// The accounts go first, then the unread messages that refer to them by id, and HistoryLoaded
// closes the sequence.
void receive(Player& me, const chat::Login&) {
    me.pushChat(chat::AccountList{kAccounts});
    for (const UnreadText& message : me.section<Inbox>().unread)
        deliver(me, message);
    me.pushChat(chat::HistoryLoaded{});
}

// The text itself is not looked at. An account id that is not in the list gets no answer.
void receive(Player& me, const chat::PlayerText& message) {
    for (const chat::Account& account : kAccounts) {
        if (account.id == message.accountId)
            writeTo(me, account, kAnswer);
    }
}

// An id that is not found removes nothing, so a repeated Delete does no harm.
void receive(Player& me, const chat::Delete& read) {
    std::erase_if(me.section<Inbox>().unread, [&](const UnreadText& message) { return message.id == read.messageId; });
}

/// The remaining kinds are the server's to send.
void receive(Player&, const auto&) {}

const Feature kFeature([](Registry& on) {
    on.event<event::ChatReceived>([](Player& me, const event::ChatReceived& received) {
        // Overload resolution picks the receive function for the packet's kind. A kind without an
        // overload of its own falls to the empty template, so a new one is silently ignored until
        // it gets a handler.
        std::visit([&](const auto& message) { receive(me, message); }, received.packet);
    });
    on.event<event::VeteranCreated>([](Player& me, auto) { writeTo(me, kAccounts.front(), kWelcome); });
});

} // namespace
} // namespace server
