/*
 * Asks for the guild's data once loaded and writes the reply into the labels, while the buttons
 * hand over to the hub. Until a successful reply arrives the labels keep what the layout gave
 * them. The reply also updates the player's place in the shared game data, which the management
 * menu reads.
 */
#include "guild/GuildMain.h"

#include "CData.h"
#include "zhujiemian/zhujiemian.h"

void GuildMainLayer::bind(eng::Binder& layout) {
    bindPanel(layout);
    layout.member("gm_name", leader_);
    layout.member("guild_name", name_);
    layout.member("count", members_);
    layout.member("gm_lv", level_);
    layout.member("gm_coin", coins_);
    layout.member("label_notice", notice_);
    layout.button("g_cmember", this, &GuildMainLayer::membersInfo);
    layout.button("g_manage", this, &GuildMainLayer::guildManager);
    layout.button("g_talents", this, &GuildMainLayer::guildSkill);
    layout.button("g_contribute", this, &GuildMainLayer::guildContribute);
    layout.button("g_rank", this, &GuildMainLayer::guildRank);
    layout.button("g_status", this, &GuildMainLayer::guildStatus);
}

void GuildMainLayer::onLoaded() {
    takeTouches(priority::kScreen);
    send_getGuildInfo();
}

void GuildMainLayer::rec_guildInfo(const JsonView& guild) {
    leader_->setText(guild["deacon_name"].asString());
    name_->setText(guild["name"].asString());
    notice_->setText(guild["bulletin"].asString());
    members_->setNumber(guild["count"].asInt());
    level_->setNumber(guild["level"].asInt());
    coins_->setNumber(guild["money"].asInt());
    // GuildManagerLayer does not ask the server for the place but reads this value when it loads,
    // so it has to be stored before that menu opens: 1 makes the player the leader there.
    gameData().setPlace(guild["place"].asInt());
}

void GuildMainLayer::membersInfo() {
    hub().openGuildMembers();
}

void GuildMainLayer::guildManager() {
    hub().openGuildManager();
}

void GuildMainLayer::guildSkill() {
    hub().openGuildSkill();
}

void GuildMainLayer::guildContribute() {
    hub().openGuildContribute();
}

void GuildMainLayer::guildRank() {
    hub().openGuildRank();
}

void GuildMainLayer::guildStatus() {
    hub().openGuildStatus();
}
