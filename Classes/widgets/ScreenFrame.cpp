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
    if (!descriptionBlock_)
        layout.optionalMember("node_shuoming", descriptionBlock_);
}

void ScreenFrame::show(const char* descriptionKey, float drop, std::optional<float> buttonsDrop,
                       std::optional<float> countsDrop, bool raiseButtons) const {
    for (const auto& [block, blockDrop] : {std::pair{buttons_.get(), buttonsDrop.value_or(drop)},
                                           {counts_.get(), countsDrop.value_or(drop)},
                                           {descriptionBlock_.get(), drop}}) {
        if (block) {
            block->moveBy({0, -blockDrop});
            if (block != buttons_ || raiseButtons)
                block->setZ(kAboveListZ);
        }
    }
    if (title_)
        title_->setZ(kAboveListZ);
    if (description_ && descriptionKey)
        zhujiemian::showShuoMing(description_, getConfigOfPanelDec(descriptionKey));
}
