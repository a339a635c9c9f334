#pragma once

#include "maoxian/StageProgress.h"
#include "widgets/Screen.h"

/// The part of a layout that lists the selected stage's three star conditions, each beside a star, and its reward.
class ConditionPanel {
public:
    /// `starPattern` names the three stars; the labels are "label_require1" to "label_require3" and "label_reward".
    void bind(eng::Binder& layout, const char* starPattern);
    /// The conditions that are not `met` fade to `unmetOpacity`. A stage that the tables lack changes nothing.
    void show(const StarFlags& met, int unmetOpacity) const;

    [[nodiscard]] eng::Sprite* star(int index) const { return stars_.at(index); }

private:
    std::array<eng::Ref<eng::Sprite>, 3> stars_;
    std::array<eng::Ref<eng::Label>, 3> conditions_;
    eng::Ref<eng::Label> reward_;
};
