#pragma once

#include "battle/Collaborator.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <optional>

namespace battle {

/// What a press on a pet opens: its status while it is held, and then, if its skill is ready, the offer to use that.
class PetPanels : public Collaborator {
public:
    using Collaborator::Collaborator;

    void createPetInfoPanel();

    /// The finger has come down on the pet.
    void showTip(int pet);
    /// The finger has been lifted, from a pet or not.
    void petBtn_click();
    void hidePetTip();

    /// Offers the pet's skill, if it is ready.
    void showSkillTip(int pet);
    void useSkill();
    void cancelSkill();

private:
    void bindStatus(eng::Binder& layout);
    void bindOffer(eng::Binder& layout);
    void showPetTipTick();

    struct {
        eng::Ref<eng::Node> root;
        eng::Ref<eng::Sprite> icon, trait;
        eng::Ref<eng::Label> name, attribute, attack, recovery, skillName, skillText, skillLevel, skillWait;
    } status_;
    struct {
        eng::Ref<eng::Node> root;
        eng::Ref<eng::Label> name, text, wait;
    } offer_;
    std::optional<int> selected_;
};

} // namespace battle
