#pragma once

#include "qianghua/GrowthEffect.h"

class jh_effectLayer : public GrowthEffectLayer {
public:
    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    eng::Ref<eng::Node> verdict_;
};
using jh_effectLoader = eng::LoaderOf<jh_effectLayer>;

/// The selected pet takes in its materials and turns into its next form, whose details follow.
class jh_effect : public TimelineEffect<jh_effectLayer, jh_effect> {
    void effectCompleted() override;
};
