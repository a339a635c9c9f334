/*
 * Declares the member list; the base class keeps the reply and counts its rows, and this class
 * adds the place and the donation to each.
 */
#pragma once

#include "guild/GuildScreen.h"

/// The guild's members, with their places and what they have given.
class GuildMembersLayer : public GuildList {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/guild_member.ccbi", "guild_member"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void send_getMembersInfo() { requestEntries(cmd::kGuildMembers); }
    void fillRow(Row& row, int index) override;

    // Templates from the layout, from which fillRow makes each row's own labels.
    eng::Ref<eng::Label> place_, donationCaption_, donation_;
};
using GuildMembersLoader = eng::LoaderOf<GuildMembersLayer>;
using GuildMembers = ScreenHost<GuildMembersLayer>;
