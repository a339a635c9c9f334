/*
 * Declares the skill screen, where a pressed button's tag becomes the skill id of the request, and
 * the reply to it fetches the levels again.
 */
#pragma once

#include "guild/GuildScreen.h"

/// The guild's three skills. The tag of an upgrade button is its skill's id.
class GuildSkillLayer : public GuildPanel {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/guild_talents.ccbi", "guild_talents"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void upSkillLevel(const eng::Node* button) { send_upSkillLevel(button->tag()); }

    void send_skillInfo() { fetchFromGuild(this, cmd::kGuildSkills, &GuildSkillLayer::rec_skillInfo); }
    void rec_skillInfo(const JsonView& levels);
    void send_upSkillLevel(int skillId);
    // Takes no reply and so runs after a refused upgrade too, which then shows the unchanged
    // levels.
    void rec_upSkillLevel() { send_skillInfo(); }

    eng::Ref<eng::Label> defence_, attack_, recovery_;
};
using GuildSkillLoader = eng::LoaderOf<GuildSkillLayer>;
using GuildSkill = ScreenHost<GuildSkillLayer>;
