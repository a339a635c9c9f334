#pragma once

#include "guild/GuildScreen.h"
#include "widgets/Inputs.h"

/// The editor of the guild's card. The server has no command for its text, which is therefore not kept.
class GuildCardLayer : public GuildPanel {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/guild_card.ccbi", "guild_card"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void onEnterFinished() override { text_->focus(); }

    eng::Ref<eng::Label> textModel_;
    eng::Ref<eng::TextInput> text_;
};
using GuildCardLoader = eng::LoaderOf<GuildCardLayer>;
using GuildCard = ScreenHost<GuildCardLayer>;
