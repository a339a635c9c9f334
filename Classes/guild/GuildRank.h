#pragma once

#include "guild/GuildScreen.h"

/// All guilds by rank. A tap on one asks to join it.
class GuildRankLayer : public GuildList {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/guild_rank.ccbi", "guild_rank"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void send_getGuildInfo() { requestEntries(cmd::kGuildRanking); }
    void fillRow(Row& row, int index) override;
    void onRowTapped(int index, eng::Vec2 point) override;
    void fanhui();

    eng::Ref<eng::Label> rank_, leaderCaption_, leader_;
};
using GuildRankLoader = eng::LoaderOf<GuildRankLayer>;
using GuildRank = ScreenHost<GuildRankLayer>;
