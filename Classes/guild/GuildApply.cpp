/*
 * Lists the applications to join the guild and sends the leader's answers. The rows come from the
 * base list's entries, and each row's buttons carry the application's id; a successful answer
 * fetches the list again.
 */
#include "guild/GuildApply.h"

namespace {

/// The list's, and so that of its buttons too, which it would otherwise keep every touch from.
constexpr int kTouchPriority = priority::kMessageBox;

} // namespace

void GuildApplyLayer::bind(eng::Binder& layout) {
    bindRows(layout, "micon");
    answers_.bind(layout);
    layout.button("fanhui", this, backToGuild);
}

void GuildApplyLayer::onLoaded() {
    send_getGuildApply();
    showList(nullptr, {.touchPriority = kTouchPriority});
}

void GuildApplyLayer::fillRow(Row& row, int index) {
    // The id is captured by value, so a button keeps answering its own application even if a
    // reload puts another entry at this index.
    const int id = entry(index)["id"].asInt();
    const auto accept = [this, id] { agree_apply(id); };
    const auto refuse = [this, id] { refusal_apply(id); };
    fillHeading(row, index, petIconOf(index));
    answers_.add(row, accept, refuse, kTouchPriority);
}

void GuildApplyLayer::send_handleApplyJoin(int applyId, int answer) {
    askGuild(this, cmd::kGuildAnswerApplication, {{"applyId", applyId}, {"result", answer}},
             eng::weakCall(this, &GuildApplyLayer::rec_handleApplyJoin));
}

void GuildApplyLayer::rec_handleApplyJoin(const Reply& reply) {
    // After a refused answer the list stays as it is.
    if (reply.ok())
        send_getGuildApply();
}
