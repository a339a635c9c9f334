#pragma once

#include "rules/GrowthRules.h"
#include "widgets/TimelineEffect.h"

/// The animation of enhancement and evolution alike: up to five things circle a pet and sink into it, and in a flash
/// its second figure takes the place of the first.
class GrowthEffectLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/qianghua_00.ccbi", "qianghua_00"};
    static constexpr auto kSound = PlayerMgr::SE_QIANGHUA;

    void bind(eng::Binder& layout) override;

protected:
    /// `offerings` are pictures; a ball without one is hidden. The figures are those of two templates.
    void showScene(const std::array<std::string, kMostFed>& offerings, int templateBefore, int templateAfter);

private:
    std::array<eng::Ref<eng::Sprite>, kMostFed> balls_;
    eng::Ref<eng::Sprite> before_, after_;
    eng::Ref<eng::Node> backdrop_, stage_;
};

/// Gives a sprite the whole figure of a template, held a quarter of the way up; none for an unknown template.
void showFigure(eng::Sprite* sprite, int templateId);
