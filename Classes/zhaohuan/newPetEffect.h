#pragma once

#include "widgets/Screen.h"

class newPetEffectLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/zhaohuan_00a.ccbi", "zhaohuan_00"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;
    void announce(eng::Callback done);
    /// Only a layout that turns touches on can be tapped away.
    bool onTouchBegan(const eng::Touch& touch) override;

private:
    void finish();

    eng::Callback done_;
    eng::Ref<eng::Sprite> figure_, ball_;
    eng::Ref<eng::Label> name_, rarity_;
    eng::Ref<eng::Node> rarityPlate_, backdrop_, veil_, backdropVeil_;
};
using newPetEffectLoader = eng::LoaderOf<newPetEffectLayer>;

/// Announces the pet that is selected in CData when it is created, over the whole screen. Its caller adds it, plays it
/// and removes it.
class newPetEffect : public ScreenHost<newPetEffectLayer, newPetEffect> {
public:
    /// Plays the timeline "effect", in which the ball bursts after 1.5 s. The sound is the caller's. `done` runs
    /// once: at the end, or when the reveal is tapped away.
    void announce(eng::Callback done) { layer()->announce(std::move(done)); }
};

/// The picture of the ball that a pet of that many stars comes out of.
std::string summonBallPicture(int star);
