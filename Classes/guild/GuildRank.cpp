/*
 * Shows the guilds in the order in which the server sends them and applies to the one that is
 * tapped. Unlike the other guild lists, its back button does not return to the guild's home.
 */
#include "guild/GuildRank.h"

#include "zhujiemian/zhujiemian.h"

void GuildRankLayer::bind(eng::Binder& layout) {
    bindRows(layout, "micon01", "g_name");
    layout.member("g_rank", rank_);
    layout.member("label_dayStr", leaderCaption_);
    layout.member("gm_name", leader_);
    layout.button("fanhui", this, &GuildRankLayer::fanhui);
}

void GuildRankLayer::onLoaded() {
    send_getGuildInfo();
    showList(nullptr, {.pressable = true});
}

void GuildRankLayer::fillRow(Row& row, int index) {
    fillHeading(row, index, "ccbResources/out_ui/m_icon.png");
    // The rank is the position in the reply: the entry at index 0 is shown as 1.
    row.label(rank_, index + 1);
    row.copy(leaderCaption_);
    row.label(leader_, entry(index)["deaconName"].asString());
}

void GuildRankLayer::onRowTapped(int index, eng::Vec2 /*point*/) {
    if (const int id = entry(index)["id"].asInt(); id >= 1)
        sendRequest(cmd::kGuildApply, {{"guildId", id}});
}

void GuildRankLayer::fanhui() {
    hub().openzhuangtaiLoad();
}
