#pragma once

#include "widgets/Screen.h"

/// The big stars of the victory screen, and the seals of a stage that has all three. The layout drops them in; this
/// chooses which, and sounds them as they land.
class EarnedStars {
public:
    void bind(eng::Binder& layout);
    /// `earned` in this battle, and `before` it.
    void show(int earned, int before);

private:
    std::array<eng::Ref<eng::Sprite>, 3> stars_, glows_;
    eng::Ref<eng::Sprite> newSeal_, oldSeal_;
};
