#pragma once

#include "widgets/Screen.h"
#include "widgets/heroItemData.h"

/// The pictures of a star that a pet has, and of one that it has yet to earn.
struct StarPictures {
    const char* lit = "ccbResources/out_ui/xuanzhe_xing.png";
    const char* dim = "ccbResources/out_ui/xuanzhe_xing02.png";
};

/// Fills the layout piece `petCard`: a pet's name, icon, stars, numbers, race, attribute and skills.
class PetCard {
public:
    struct Options {
        /// Whether the highest level is shown as "MAX": the pet's own, and that of its active skill.
        bool marksTopLevel = true;
        bool marksTopSkillLevel = false;
        StarPictures stars = {};
    };
    static constexpr int kIconTag = 999;

    void bind(eng::Binder& layout);
    /// Once for a card.
    void show(heroItemData* pet, const Options& options) const;
    /// The label of the name, by which the tutorial finds the right-hand button.
    [[nodiscard]] const eng::Label* name() const { return name_; }

private:
    void showSkills(const heroItemData& pet, const Options& options) const;

    eng::Ref<eng::Label> name_, level_, hp_, attack_, recovery_, race_, attribute_;
    eng::Ref<eng::Label> skillName_, skillText_, skillLevel_, cooldown_, leaderName_, leaderText_;
    eng::Ref<eng::Node> starPlace_, iconPlace_;
};

/// @name The parts of a card, for screens that lay a pet out otherwise
///@{
/// The number, or "MAX" from the highest level on.
std::string levelText(int level, int highest);
std::string raceText(const heroItemData& pet);
/// Shows the turns that the pet's active skill takes to charge; the label keeps its text when the table lacks them.
void showCooldown(eng::Label* label, const heroItemData& pet);
void showLeaderSkill(eng::Label* name, eng::Label* text, const heroItemData& pet);
/// The same in one line, or the text that says the pet has none.
std::string leaderSkillLine(const heroItemData& pet);
/// The picture of the pet's trait; empty when the table lacks it.
std::string traitIcon(const heroItemData& pet);
/// Adds the pet's icon in the placeholder's place.
void addPetIcon(const eng::Node* placeholder, heroItemData* pet);
/// Adds a star for each that the pet can reach, standing on the placeholder and centred on it.
void addStarRow(const eng::Node* placeholder, const heroItemData& pet, const StarPictures& pictures = {});
/// The player has looked at the pet: it is no longer new, and the badge of the pets button says so.
void markPetSeen(heroItemData& pet);
///@}
