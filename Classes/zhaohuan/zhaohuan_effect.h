#pragma once

#include "widgets/TimelineEffect.h"

/// The summon animation: a ball for each pet of the last draw, in the colour of its rank.
class zhaohuan_effectLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/zhaohuan_00.ccbi", "zhaohuan_00"};
    static constexpr auto kSound = PlayerMgr::SE_ZHAOHUAN;

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    static constexpr std::size_t kBallCount = 11;

    std::array<eng::Ref<eng::Sprite>, kBallCount> balls_;
    /// The rays behind each ball, which only a rare pet keeps.
    std::array<eng::Ref<eng::Node>, kBallCount> glories_;
    eng::Ref<eng::Node> veil_, backdrop_;
};
using zhaohuan_effectLoader = eng::LoaderOf<zhaohuan_effectLayer>;

class zhaohuan_effect : public TimelineEffect<zhaohuan_effectLayer, zhaohuan_effect> {
    void effectCompleted() override;
};
