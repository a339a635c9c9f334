/*
 * Declares the donation popup, which binds a label, replaces it by an input box once loaded, and
 * reads that box when the button is pressed.
 */
#pragma once

#include "guild/GuildScreen.h"
#include "widgets/Inputs.h"

/// Gives coins to the guild.
class GuildContributeLayer : public GuildPanel {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/guild_contribute.ccbi", "guild_contribute"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void contribute();
    /// There is nothing to show.
    void rec_contributeResule() {}

    // The model for the input box; bind must have set it before onLoaded runs.
    eng::Ref<eng::Label> amountModel_;
    eng::Ref<eng::TextInput> amount_;
};
using GuildContributeLoader = eng::LoaderOf<GuildContributeLayer>;
using GuildContribute = ScreenHost<GuildContributeLayer>;
