/*
 * Shows or hides the leader's entries in the management menu by the player's place in the shared
 * game data.
 */
#include "guild/GuildManager.h"

#include "CData.h"
#include "zhujiemian/zhujiemian.h"

void GuildManagerLayer::bind(eng::Binder& layout) {
    bindPanel(layout);
    layout.member("node_change", cardEntry_);
    layout.member("node_join", applicationsEntry_);
    layout.button("guildcrad", this, &GuildManagerLayer::changeGuildcrad);
    layout.button("apply_join", this, &GuildManagerLayer::applyJoinManager);
    layout.button("exit", this, &GuildManagerLayer::exitGuild);
}

void GuildManagerLayer::onLoaded() {
    // Read once, on loading: a place that changes while the menu is open has no effect on it. A
    // deputy, place 2, does not see the entries either.
    const bool leads = gameData().getPlace() == GuildPlace::Leader;
    cardEntry_->setVisible(leads);
    applicationsEntry_->setVisible(leads);
}

void GuildManagerLayer::changeGuildcrad() {
    hub().openGuildCard();
}

void GuildManagerLayer::applyJoinManager() {
    hub().openGuildApply();
}
