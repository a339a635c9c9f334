#pragma once

#include "engine/scene/Sprite.h"
#include "widgets/upLevel.h"

/// Fills a bar from the experience that the player had before the battle to what the player has now, and celebrates
/// each level on the way.
class ExperienceBar {
public:
    /// This object must live as long as the bar, which is anchored at its left end.
    void start(eng::Sprite* bar, float delay);
    /// While held, as under a new pet's full-screen reveal, the bar waits, so that no level is celebrated unseen.
    void hold(bool held) { held_ = held; }
    /// A level-up is being celebrated this moment.
    [[nodiscard]] bool isCelebrating() const;

private:
    void fill();
    void celebrateLevel();
    /// The experience that completes the level shown; 0 when the table lacks it.
    [[nodiscard]] float required() const;

    eng::Sprite* bar_ = nullptr;
    int level_ = 0;
    float experience_ = 0;
    bool held_ = false;
    eng::Weak<upLevel> celebration_;
};
