/*
 * Requests the guild's members and draws a row for each, with the pet's icon, the place in words
 * and the amount donated.
 */
#include "guild/GuildMembers.h"

#include "TextLookup.h"

namespace {

// The result is a key for getLanguageDec, not yet the text to show. Place 2 gives the deputy's
// title, while 0 or 3 falls to the ordinary member's.
const char* placeTitle(int place) {
    switch (place) {
    case GuildPlace::Leader: return "会长";
    case GuildPlace::Deputy: return "副会长";
    default: return "普通成员";
    }
}

} // namespace

void GuildMembersLayer::bind(eng::Binder& layout) {
    bindRows(layout, "micon01");
    layout.member("position", place_);
    layout.member("label_dayStr", donationCaption_);
    layout.member("contribute", donation_);
    layout.button("fanhui", this, backToGuild);
}

void GuildMembersLayer::onLoaded() {
    send_getMembersInfo();
    showList(nullptr);
}

void GuildMembersLayer::fillRow(Row& row, int index) {
    fillHeading(row, index, petIconOf(index));
    row.label(place_, getLanguageDec(placeTitle(entry(index)["place"].asInt())));
    row.copy(donationCaption_);
    row.label(donation_, entry(index)["donateValue"].asInt());
}
