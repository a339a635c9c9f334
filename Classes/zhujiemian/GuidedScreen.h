#pragma once

/// A screen's layer that can take the tutorial up again. After a lost lesson the hub asks this of the adventure chapter
/// list, which stood open under the battle.
class GuidedScreen {
public:
    virtual ~GuidedScreen() = default;
    virtual void showGuide() = 0;
};
