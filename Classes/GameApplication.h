#pragma once

#include "engine/Engine.h"

/// The application object: sets up the display and starts the first screen, and sees the game through its spells in
/// the background.
class GameApplication : public eng::Application {
public:
    /// The director must know the frame's size.
    bool onLaunched() override;
    void onBackground() override;
    void onForeground() override;
};
