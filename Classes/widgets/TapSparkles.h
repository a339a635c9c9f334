#pragma once

#include "engine/scene/Node.h"

/// Leaves sparkles wherever the finger goes, without keeping the touch from anything. Add one above a screen.
class TapSparkles : public eng::Node {
public:
    static TapSparkles* create() { return eng::create<TapSparkles>(); }

    bool init() override;
    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
};
