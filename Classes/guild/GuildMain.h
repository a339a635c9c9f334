#pragma once

#include "guild/GuildScreen.h"

/// The guild's home: its name, numbers and notice, and the ways to the other guild screens.
class GuildMainLayer : public GuildPanel {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/guild_main.ccbi", "guild_main"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void send_getGuildInfo() { fetchFromGuild(this, cmd::kGuildInfo, &GuildMainLayer::rec_guildInfo); }
    void rec_guildInfo(const JsonView& guild);

    void membersInfo();
    void guildManager();
    void guildSkill();
    void guildContribute();
    void guildRank();
    void guildStatus();

    eng::Ref<eng::Label> leader_, name_, members_, level_, coins_, notice_;
};
using GuildMainLoader = eng::LoaderOf<GuildMainLayer>;
using GuildMain = ScreenHost<GuildMainLayer>;
