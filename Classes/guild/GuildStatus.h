/*
 * Declares the screen of the guild's numbers, which sends the same command as the guild's home but
 * shows the experience and the id as well.
 */
#pragma once

#include "guild/GuildScreen.h"

/// The guild's numbers.
class GuildStatusLayer : public GuildPanel {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/guild_status.ccbi", "guild_status"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void send_getGuildInfo() { fetchFromGuild(this, cmd::kGuildInfo, &GuildStatusLayer::rec_guildInfo); }
    void rec_guildInfo(const JsonView& guild);

    eng::Ref<eng::Label> id_, level_, members_, experience_, coins_;
};
using GuildStatusLoader = eng::LoaderOf<GuildStatusLayer>;
using GuildStatus = ScreenHost<GuildStatusLayer>;
