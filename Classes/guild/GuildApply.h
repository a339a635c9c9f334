/*
 * Declares the list of applications, in which both answers go through one request and its reply
 * leads back to fetching the list.
 */
#pragma once

#include "guild/GuildScreen.h"

/// The players who want to join, for the leader to accept or refuse.
class GuildApplyLayer : public GuildList {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/guild_apply.ccbi", "guild_apply"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    // The values are sent as "result", so they must stay as the server knows them: accepting
    // application 42 sends applyId 42 with result 1.
    enum Answer : int { Refuse = 0, Accept = 1 };

    void fillRow(Row& row, int index) override;
    void agree_apply(int applyId) { send_handleApplyJoin(applyId, Accept); }
    void refusal_apply(int applyId) { send_handleApplyJoin(applyId, Refuse); }

    void send_getGuildApply() { requestEntries(cmd::kGuildApplications); }
    void send_handleApplyJoin(int applyId, int answer);
    void rec_handleApplyJoin(const Reply& reply);

    AnswerButtons answers_;
};
using GuildApplyLoader = eng::LoaderOf<GuildApplyLayer>;
using GuildApply = ScreenHost<GuildApplyLayer>;
