#pragma once

#include "haoyou/SocialRecords.h"
#include "widgets/PetCard.h"

/// The selected friend's leader pet, with the buttons to see more of it, to write a mail and to end the friendship.
class haoyou_caozuoLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/haoyouxiangqing.ccbi", "haoyouxiangqing"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void fanhui();
    void huanshouxiangqing();
    void xuanze();
    void haoyou_shanchu();

    FriendRef friend_;
    PetCard card_;
    eng::Ref<eng::Node> panel_, dimming_;
    eng::Ref<eng::Label> friendName_;
};
using haoyou_caozuoLoader = eng::LoaderOf<haoyou_caozuoLayer>;
using haoyou_caozuo = ScreenHost<haoyou_caozuoLayer>;
