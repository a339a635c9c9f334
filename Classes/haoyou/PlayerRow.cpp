/*
 * Fills the parts that rows about players have in common from templates bound once per screen. The
 * shorter fill draws everything but the icon, which the caller adds as a picture or the player
 * overload adds as a pet. Answer buttons are separate, for lists that need them.
 */
#include "haoyou/PlayerRow.h"

#include "widgets/ListView.h"
#include "zhujiemian/zhujiemian.h"

void PlayerRow::bind(eng::Binder& layout, const char* iconMember, const char* nameMember) {
    layout.member(iconMember, icon_);
    layout.member(nameMember, name_);
    layout.member("label_lvStr", levelCaption_);
    layout.member("label_lv", level_);
}

void PlayerRow::fill(Row& row, std::string name, int level) const {
    row.background(kSocialRowPicture);
    row.label(name_, std::move(name));
    row.copy(levelCaption_);
    row.label(level_, level);
}

// Needs the player's leader pet, whose icon is drawn with its level.
void PlayerRow::fill(Row& row, const haoyou_data& player) const {
    fill(row, player.nickname, player.level);
    row.icon(icon_)->setData(player.leaderPet, {.level = true});
}

void PlayerRow::addIcon(Row& row, const std::string& picture) const {
    if (!picture.empty())
        row.sprite(icon_, picture);
}

// Tests the point against the icon's template, which tells the column but not the row; the caller
// must pass the player of the tapped row.
bool PlayerRow::openPetAt(eng::Vec2 point, const haoyou_data& player) const {
    if (!isInColumn(point, icon_))
        return false;
    hub().openXiangQing(player.leaderPet);
    return true;
}

void AnswerButtons::bind(eng::Binder& layout) {
    layout.member("menu_yes", accept_);
    layout.member("menu_no", refuse_);
    layout.member("label_yes", acceptCaption_);
    layout.member("label_no", refuseCaption_);
}

// The priority should suit the list around the buttons: GuildApplyLayer passes the same value to
// both.
void AnswerButtons::add(Row& row, eng::Callback accept, eng::Callback refuse, int touchPriority) const {
    row.button(refuse_, std::move(refuse))->takeTouches(touchPriority);
    row.button(accept_, std::move(accept))->takeTouches(touchPriority);
    row.copy(refuseCaption_);
    row.copy(acceptCaption_);
}
