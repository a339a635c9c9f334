/*
 * Declares the gift code screen, where exchange sends the typed code to the server and receiveGift
 * handles the answer.
 */
#pragma once

#include "engine/ui/TextInput.h"
#include "widgets/ScreenFrame.h"

class Reply;

/// Where a gift code is typed in and redeemed.
class duihuanmaLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/duihuanma.ccbi", "duihuanma"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void exchange();
    void fanhui();
    void receiveGift(const Reply& reply);

    ScreenFrame frame_;
    eng::Ref<eng::Node> content_, codePlace_;
    // Made in onLoaded, not bound from the layout.
    eng::Ref<eng::TextInput> code_;
};
using duihuanmaLoader = eng::LoaderOf<duihuanmaLayer>;
using duihuanma = ScreenHost<duihuanmaLayer>;
