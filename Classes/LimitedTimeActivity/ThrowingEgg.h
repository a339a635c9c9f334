#pragma once

#include "widgets/ScreenFrame.h"

class Reply;

/// Egg smashing: three eggs, each opened by a hammer of its own kind, which crystals buy when none is left.
class ThrowingEggLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/ThrowingEggs.ccbi", "ThrowingEggs"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    /// The "eggType" of the protocol; the reply's lists are in this order too.
    enum eEGGTYPE : int { Gold = 1, Silver = 2, Bronze = 3 };

    struct Egg {
        eng::Ref<eng::Button> button;
        eng::Ref<eng::Label> hammersLabel;
        int hammers = 0;
        /// Of a hammer; empty until it has arrived.
        std::optional<int> price;

        void setHammers(int count);
    };

    Egg& egg(eEGGTYPE type) { return eggs_.at(type - 1); }

    void returnBtn_callBack();
    void showActivityDec();
    void onEggTapped(eng::Button* button);
    void buyHammer(eEGGTYPE type);
    void buyBtn_callBack();
    void crack(eEGGTYPE type, bool buysHammer);
    void stopAni_callBack(eEGGTYPE type, bool buysHammer);
    void rec_3008(const Reply& reply);
    void rec_3004(const Reply& reply);

    ScreenFrame frame_;
    eng::Ref<eng::Node> lowerShelf_, upperShelf_;
    eng::Ref<eng::Label> title_, period_;
    std::array<Egg, 3> eggs_;
    /// The egg whose hammer the player was last offered.
    eEGGTYPE offered_ = Bronze;
    std::string description_;
};
using ThrowingEggLayerLoader = eng::LoaderOf<ThrowingEggLayer>;
using ThrowingEgg = ScreenHost<ThrowingEggLayer>;
