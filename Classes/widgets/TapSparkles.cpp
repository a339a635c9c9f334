/*
 * Starts a one-shot particle effect where a touch begins and again at each move, in the node's own
 * coordinates.
 */
#include "widgets/TapSparkles.h"

#include "engine/effects/Particles.h"
#include "widgets/TouchPriority.h"

bool TapSparkles::init() {
    takeTouches(priority::kTapSparkles, false);
    return true;
}

bool TapSparkles::onTouchBegan(const eng::Touch& touch) {
    onTouchMoved(touch);
    // Claims the touch so that its moves follow.
    return true;
}

void TapSparkles::onTouchMoved(const eng::Touch& touch) {
    addAt(eng::Particles::createOneShot("particle/dianji.plist"), toLocal(touch.location));
}
