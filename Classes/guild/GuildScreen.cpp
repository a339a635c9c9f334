/*
 * Carries the guild screens' requests and the drawing that they share. A reply is first stored in
 * the shared game data under its command, then picked up by a poll on the screen that asked, which
 * passes it to the handler.
 */
#include "guild/GuildScreen.h"

#include "CData.h"
#include "zhujiemian/zhujiemian.h"

void askGuild(eng::Node* screen, int command, RequestMembers members, GuildReplyHandler handler) {
    // What an earlier screen left behind is no answer to this request.
    gameData().guildReplies.erase(command);
    // The listener captures the command but not the screen; the screen is touched by the poll
    // alone.
    listen(command, screen, [command](Message* message) {
        gameData().guildReplies[command] = eng::makeRef<Message>(GameFrame{command, message->text()});
    });
    sendRequest(command, members);

    // The command is part of the timer's name, so that one screen can wait for replies to
    // different commands at once.
    const std::string poll = "guild reply " + std::to_string(command);
    screen->schedule(poll.c_str(), 0, [screen, command, poll, handler = std::move(handler)] {
        if (const auto stored = gameData().guildReplies.extract(command)) {
            screen->unschedule(poll.c_str());
            handler(stored.mapped()->reply());
        }
    });
}

void backToGuild() {
    hub().openGuild();
}

void GuildPanel::bindPanel(eng::Binder& layout) {
    eng::Ref<eng::Node> panel;
    layout.member("node_ui", panel);
    layout.optionalButton("fanhui", this, backToGuild);
    shiftDown({panel}, 0.5F);
}

void GuildList::bindRows(eng::Binder& layout, const char* iconMember, const char* nameMember) {
    bindList(layout, "bg01", "bg02");
    heading_.bind(layout, iconMember, nameMember);
}

void GuildList::fillHeading(Row& row, int index, const std::string& icon) const {
    heading_.fill(row, entry(index)["name"].asString(), entry(index)["level"].asInt());
    heading_.addIcon(row, icon);
}

std::string GuildList::petIconOf(int index) const {
    return gameData().getPetIcomName(entry(index)["icon"].asInt());
}

// The entries must be replaced before the reload, because rowCount and fillRow read them.
void GuildList::showEntries(const JsonView& entries) {
    entries_ = entries;
    list()->reload();
}
