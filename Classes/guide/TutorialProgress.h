#pragma once

// Where the tutorial goes on when a game begins.

/// Merges the furthest step that the server knows of into the steps done on this device.
void restoreTutorial(int serverStep);

/// Winds the tutorial back to the beginning of the first chapter that was not finished. If that is the demonstration
/// battle, starts it and returns true.
bool showBattleDemo();
