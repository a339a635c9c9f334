/*
 * Shows the levels of the guild's skills and requests upgrades; the levels on screen always come
 * from a reply, never from counting up here.
 */
#include "guild/GuildSkill.h"

void GuildSkillLayer::bind(eng::Binder& layout) {
    bindPanel(layout);
    layout.member("lv1", defence_);
    layout.member("lv2", attack_);
    layout.member("lv3", recovery_);
    layout.button("lvup1", this, &GuildSkillLayer::upSkillLevel);
}

void GuildSkillLayer::onLoaded() {
    send_skillInfo();
}

void GuildSkillLayer::rec_skillInfo(const JsonView& levels) {
    defence_->setNumber(levels["defLevel"].asInt());
    attack_->setNumber(levels["atkLevel"].asInt());
    // The server's "reply" stands for recovery here, as it does in a pet's record.
    recovery_->setNumber(levels["replyLevel"].asInt());
}

void GuildSkillLayer::send_upSkillLevel(int skillId) {
    askGuild(this, cmd::kGuildUpgradeSkill, {{"skillId", skillId}},
             eng::weakCall(this, &GuildSkillLayer::rec_upSkillLevel));
}
