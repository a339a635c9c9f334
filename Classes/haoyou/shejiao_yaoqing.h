#pragma once

#include "engine/ui/TextInput.h"
#include "net/Message.h"
#include "widgets/ScreenFrame.h"

/// The player's invitation code, to share, and the box for somebody else's, which can be used once.
class shejiao_yaoqingLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/shejiao_yaoqing.ccbi", "shejiao_yaoqing"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void InvitationShare();
    void useInvitation();
    void useInvitationResult(const Reply& reply);

    ScreenFrame frame_;
    eng::Ref<eng::Node> panel_;
    eng::Ref<eng::Label> ownCode_, inputModel_, rewardCount_;
    eng::Ref<eng::Button> use_;
    eng::Ref<eng::TextInput> input_;
};
using shejiao_yaoqingLoader = eng::LoaderOf<shejiao_yaoqingLayer>;
using shejiao_yaoqing = ScreenHost<shejiao_yaoqingLayer>;
