#pragma once

// What the guild screens share. Guilds are not open yet: nothing leads to these screens, and the hub's openers, which
// their buttons call, do nothing.

#include "haoyou/PlayerRow.h"
#include "net/Requests.h"
#include "widgets/ListScreen.h"

/// A member's place in the guild; any other value is that of an ordinary member.
struct GuildPlace {
    enum Id : int { Leader = 1, Deputy = 2 };
};

using GuildReplyHandler = std::function<void(const Reply&)>;

/// Sends a request, and looks into CData's `guildReplies` every tick until its reply is there or the screen has gone.
/// The handler gets the reply whatever its result, and may capture the screen.
void askGuild(eng::Node* screen, int command, RequestMembers members, GuildReplyHandler handler);

/// Asks without members, and hands the "data" of a successful reply to a member function of the screen.
template <class Screen>
void fetchFromGuild(Screen* screen, int command, void (Screen::*show)(const JsonView&)) {
    askGuild(screen, command, {}, [screen, show](const Reply& reply) {
        if (reply.ok())
            (screen->*show)(reply.data());
    });
}

/// What the back button of most guild screens does.
void backToGuild();

/// A guild screen whose content is the block "node_ui", which stays in the middle of a tall window.
class GuildPanel : public eng::Layer {
protected:
    /// Binds the block, and the back button if there is one.
    void bindPanel(eng::Binder& layout);
};

/// A list with a row for each element of a reply's "data".
class GuildList : public ListScreen {
protected:
    void bindRows(eng::Binder& layout, const char* iconMember, const char* nameMember = "label_name");
    /// Sends the request whose reply fills the list.
    void requestEntries(int command) { fetchFromGuild(this, command, &GuildList::showEntries); }
    [[nodiscard]] JsonView entry(int index) const { return entries_[index]; }
    /// Draws the background, the entry's "name" and "level", and an icon.
    void fillHeading(Row& row, int index, const std::string& icon) const;
    /// The picture of the entry's pet.
    [[nodiscard]] std::string petIconOf(int index) const;

private:
    int rowCount() override { return entries_.isArray() ? entries_.size() : 0; }
    void showEntries(const JsonView& entries);

    JsonView entries_;
    PlayerRow heading_;
};
