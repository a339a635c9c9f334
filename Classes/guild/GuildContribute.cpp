/*
 * Reads an amount from an input box and sends it as a donation to the guild.
 */
#include "guild/GuildContribute.h"

namespace {

constexpr int kLongestAmount = 12;

} // namespace

void GuildContributeLayer::bind(eng::Binder& layout) {
    bindPanel(layout);
    layout.member("label01", amountModel_);
    layout.button("contribute", this, &GuildContributeLayer::contribute);
}

void GuildContributeLayer::onLoaded() {
    amount_ = addInputBox(amountModel_);
    amount_->setMaxLength(kLongestAmount);
    // The box is created in code, so its touch priority is set here too.
    amount_->takeTouches(priority::kPopup);
}

void GuildContributeLayer::contribute() {
    // With an empty box the button does nothing and no request goes out.
    if (amount_->text().empty())
        return;
    askGuild(this, cmd::kGuildDonate, {{"money", leadingNumber(amount_->text())}},
             eng::weakCall(this, &GuildContributeLayer::rec_contributeResule));
}
