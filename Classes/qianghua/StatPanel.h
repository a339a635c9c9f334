#pragma once

#include "config/Records.h"
#include "widgets/Screen.h"
#include "widgets/heroItemData.h"

/// The labels of a pet's level, skill level and three numbers.
struct PetNumbers {
    /// `suffix` tells several sets in one layout apart: "lv1", "lv2".
    void bind(eng::Binder& layout, const std::string& suffix = {});
    void show(const heroItemData& pet) const;

    eng::Ref<eng::Label> name, level, skillLevel, hp, attack, recovery;
};

/// Fills the layout piece `statPanel`: a pet's icon, numbers, experience and skills.
class StatPanel {
public:
    void bind(eng::Binder& layout);
    /// Replaces what was shown.
    void show(heroItemData* pet) const;
    /// Shows a share, from 0 to 1, of the experience that a level needs.
    void showExperience(float share, int needed) const;

    [[nodiscard]] const PetNumbers& numbers() const { return numbers_; }
    [[nodiscard]] const eng::Node* iconPlace() const { return iconPlace_; }

private:
    PetNumbers numbers_;
    eng::Ref<eng::Label> experience_, missing_;
    eng::Ref<eng::Node> bar_, iconPlace_, nextLevelLine_;
    eng::Ref<eng::Button> skillIcon_, leaderSkillIcon_;
};

/// How full a pet's experience bar is, from 0 to 1.
float experienceShare(const heroItemData& pet);
/// White while there is enough of something, and red when there is not.
eng::Color sufficiencyColor(bool enough);
/// Shows a price in coins, in red when the player cannot pay it.
void showPrice(eng::Label* label, int coins);
/// The selected pet; an empty record when there is none.
eng::Ref<heroItemData> selectedPet();
/// A pet's template; an empty row when the table lacks it.
const tb_pet_template_ItemData& templateOf(const heroItemData& pet);
