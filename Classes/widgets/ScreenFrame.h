#pragma once

#include "widgets/Screen.h"

/// The z-order of the blocks that a list scrolls behind.
inline constexpr int kAboveListZ = 888;

/// How far down a screen's lower blocks go, and which stand above its list.
struct FrameDrops {
    /// The description's, and that of the buttons and the counts where theirs is not given.
    float drop = screenOffset();
    std::optional<float> buttons, counts;
    bool raiseButtons = true;
};

/// The blocks that the hub's screens have in common: the title bar, the description line, and the buttons and counts
/// at the foot. A layout may lack any of them.
class ScreenFrame {
public:
    void bind(eng::Binder& layout);
    /// Moves the lower blocks down and raises them above the list, the buttons only with `raiseButtons`. Starts the
    /// marquee with the panel text of that key, unless it is null.
    void show(const char* descriptionKey, const FrameDrops& drops = {}) const;

    [[nodiscard]] bool hasTitle() const { return title_ != nullptr; }
    /// "node_shouming", by whose y the tutorial finds the rows.
    [[nodiscard]] eng::Node* descriptionBlock() const { return descriptionBlock_; }

private:
    eng::Ref<eng::Node> title_, descriptionBlock_, buttons_, counts_;
    eng::Ref<eng::Label> description_;
};
