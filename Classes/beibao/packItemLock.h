#pragma once

#include "widgets/PetCard.h"

/// The card of the selected pet, in the bag's place, on which the pet is locked or unlocked.
class packItemLockLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/beibao_02.ccbi", "beibao_02"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void fanhui();
    void huanshouxiangqing();
    void jiashou();
    void send_409();
    void rec_409();

    PetCard card_;
    eng::Ref<eng::Node> content_;
    eng::Ref<eng::Button> lock_, unlock_;
    eng::Ref<eng::Node> lockCaption_, unlockCaption_;
    int petId_ = 0;
    bool maySend_ = true;
};
using packItemLockLoader = eng::LoaderOf<packItemLockLayer>;
using packItemLock = ScreenHost<packItemLockLayer>;
