#pragma once

#include "SharedValues.h"

// The two ways that several buttons lead along.

/// Saves the edited teams and opens the home page.
void returnHome();
/// Puts up the plain background, and asks for the adventure map or the event map unless the bag is full.
void enterStageMap(OpenMode mode);
