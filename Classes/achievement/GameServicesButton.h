#pragma once

#include "engine/layout/Binder.h"
#include "rules/GameServices.h"

/// Gives the screen's "centerLink" its picture, and has it ask the host to show that page of the game services.
void bindGameServicesButton(eng::Binder& layout, eng::Node* screen, GameServicesPage::Id page);
