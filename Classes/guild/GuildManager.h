#pragma once

#include "guild/GuildScreen.h"

/// The management menu. Only the leader sees the entries for the guild's card and the applications.
class GuildManagerLayer : public GuildPanel {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/guild_manage.ccbi", "guild_manage"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void changeGuildcrad();
    void applyJoinManager();
    /// The server has no command for it.
    void exitGuild() {}

    eng::Ref<eng::Node> cardEntry_, applicationsEntry_;
};
using GuildManagerLoader = eng::LoaderOf<GuildManagerLayer>;
using GuildManager = ScreenHost<GuildManagerLayer>;
