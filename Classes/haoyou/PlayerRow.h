#pragma once

#include "haoyou/SocialRecords.h"
#include "widgets/Row.h"

/// The background of every row in the friend, mail and guild lists.
inline constexpr const char* kSocialRowPicture = "ccbResources/out_ui/haoyou_diban.png";

/// The templates of a row that shows somebody: an icon, a name and a level.
class PlayerRow {
public:
    void bind(eng::Binder& layout, const char* iconMember, const char* nameMember = "label_name");

    /// Draws the background, the name and the level, but no icon.
    void fill(Row& row, std::string name, int level) const;
    /// With the player's leader pet for the icon.
    void fill(Row& row, const haoyou_data& player) const;
    /// An empty name adds nothing.
    void addIcon(Row& row, const std::string& picture) const;
    /// Opens the details of the player's leader pet if the point lies in the icons' column, and tells whether it did.
    bool openPetAt(eng::Vec2 point, const haoyou_data& player) const;

private:
    eng::Ref<eng::Node> icon_;
    eng::Ref<eng::Label> name_, levelCaption_, level_;
};

/// The templates of a row's pair of buttons, to accept and to refuse.
class AnswerButtons {
public:
    void bind(eng::Binder& layout);
    void add(Row& row, eng::Callback accept, eng::Callback refuse, int touchPriority = priority::kScreen) const;

private:
    eng::Ref<eng::Button> accept_, refuse_;
    eng::Ref<eng::Label> acceptCaption_, refuseCaption_;
};
