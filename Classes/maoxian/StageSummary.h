#pragma once

#include "engine/ui/Button.h"
#include "widgets/Screen.h"

struct tb_zhanyi_ItemData;

/// Fills the layout piece `stageSummary` with the selected stage: its star conditions and their reward, its monsters,
/// and the attribute to bring. A monster's button opens its preview.
class StageSummary {
public:
    void bind(eng::Binder& layout, eng::Node* owner);
    /// Once for a summary. A stage that the tables lack leaves it empty.
    void gameLevelsInfo() const;

private:
    void showStarInfo(const tb_zhanyi_ItemData& stage) const;
    void showAttribute(int attribute) const;
    void showMonsters(const tb_zhanyi_ItemData& stage) const;
    void showReward(const tb_zhanyi_ItemData& stage) const;

    std::array<eng::Ref<eng::Label>, 3> conditions_;
    std::array<eng::Ref<eng::Node>, 3> stars_;
    std::array<eng::Ref<eng::Button>, 5> monsters_;
    eng::Ref<eng::Sprite> attributeIcon_;
    eng::Ref<eng::Label> attributeName_;
    eng::Ref<eng::Node> reward_;
};
