#include "engine/ui/TableView.h"
#include "zhujiemian/Marquee.h"
#include "zhujiemian/zhujiemian.h"

namespace act = eng::act;

void zhujiemian::showShuoMing(eng::Label* label, const std::string& text) {
    label->setText(text);
    recursionPaoMaDeng(label);
}

void zhujiemian::addTableViewAni(eng::TableView* table, int rowCount) {
    constexpr float kDistance = 580;
    constexpr float kStaggerSeconds = 0.06F;
    constexpr float kOvershoot = 10;

    // Only the rows in view have cells.
    for (int index = 0; index < rowCount; ++index) {
        eng::TableCell* cell = table->cellAt(index);
        if (!cell || cell->hasActions())
            continue;
        // Sideways only, and from a known x, so that the table may meanwhile give the cell another row.
        const float home = cell->x();
        const auto slide = [](float seconds, float to) {
            return act::tween(seconds, [to](eng::Node& node) {
                return [&node, from = node.x(), to](float share) { node.setX(eng::mix(from, to, share)); };
            });
        };
        cell->setX(index % 2 == 0 ? home + kDistance : home - kDistance);
        cell->runSequence({act::delay(kStaggerSeconds * static_cast<float>(index)), slide(0.1F, home - kOvershoot),
                           slide(0.05F, home + kOvershoot), slide(0.05F, home)});
    }
}
