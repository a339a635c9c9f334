#pragma once

#include "engine/ui/TextInput.h"
#include "widgets/ScreenFrame.h"

/// Shows the player's own id, and searches for another player by theirs.
class haoyou_sousuoLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/shejiao_sousuo.ccbi", "shejiao_sousuo"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void sousuo();

    ScreenFrame frame_;
    eng::Ref<eng::Node> panel_;
    eng::Ref<eng::Label> ownId_, inputModel_;
    eng::Ref<eng::TextInput> input_;
};
using haoyou_sousuoLoader = eng::LoaderOf<haoyou_sousuoLayer>;
using haoyou_sousuo = ScreenHost<haoyou_sousuoLayer>;
