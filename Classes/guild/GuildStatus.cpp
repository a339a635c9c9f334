/*
 * Fetches the guild's data once loaded and shows it as plain numbers.
 */
#include "guild/GuildStatus.h"

#include "CData.h"

void GuildStatusLayer::bind(eng::Binder& layout) {
    bindPanel(layout);
    layout.member("g_id", id_);
    layout.member("gm_lv", level_);
    layout.member("count", members_);
    layout.member("g_exp", experience_);
    layout.member("gm_coin", coins_);
}

void GuildStatusLayer::onLoaded() {
    send_getGuildInfo();
}

void GuildStatusLayer::rec_guildInfo(const JsonView& guild) {
    // The id is taken from the player's own record, not from the reply, yet it appears together
    // with the other numbers when a successful reply arrives.
    id_->setNumber(gameData().playerRecord.guild);
    experience_->setNumber(guild["exp"].asInt());
    members_->setNumber(guild["count"].asInt());
    level_->setNumber(guild["level"].asInt());
    coins_->setNumber(guild["money"].asInt());
}
