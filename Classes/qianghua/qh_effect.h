#pragma once

#include "qianghua/GrowthEffect.h"

class qh_effectLayer : public GrowthEffectLayer {
public:
    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    eng::Ref<eng::Label> verdict_;
};
using qh_effectLoader = eng::LoaderOf<qh_effectLayer>;

/// The selected pet eats the pets of CData::materialPets, which is then empty. The result screen follows.
class qh_effect : public TimelineEffect<qh_effectLayer, qh_effect> {
    void effectCompleted() override;
};
