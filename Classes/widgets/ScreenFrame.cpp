/*
 * Binds the blocks that hub screens share, then lowers and raises those that the layout has.
 * bind() comes before show(), which should run once, as its moves are relative and would add up.
 */
#include "widgets/ScreenFrame.h"

#include "TextLookup.h"
#include "zhujiemian/zhujiemian.h"

void ScreenFrame::bind(eng::Binder& layout) {
    layout.optionalMember("node_title", title_);
    layout.optionalMember("node_func", buttons_);
    layout.optionalMember("node_showCount", counts_);
    layout.optionalMember("shuoming", description_);
    // Layouts spell this one in two ways.
    layout.optionalMember("node_shouming", descriptionBlock_);
    // The second spelling is tried only when the first has found nothing.
    if (!descriptionBlock_)
        layout.optionalMember("node_shuoming", descriptionBlock_);
}

void ScreenFrame::show(const char* descriptionKey, const FrameDrops& drops) const {
    // With a drop of 100 and counts of 60, the counts go down by 60 and the other two by 100.
    for (const auto& [block, blockDrop] : {std::pair{buttons_.get(), drops.buttons.value_or(drops.drop)},
                                           {counts_.get(), drops.counts.value_or(drops.drop)},
                                           {descriptionBlock_.get(), drops.drop}}) {
        if (block) {
            block->moveBy({0, -blockDrop});
            if (block != buttons_ || drops.raiseButtons)
                block->setZ(kAboveListZ);
        }
    }
    // The title is raised but stays at the top.
    if (title_)
        title_->setZ(kAboveListZ);
    if (description_ && descriptionKey)
        zhujiemian::showShuoMing(description_, getConfigOfPanelDec(descriptionKey));
}
