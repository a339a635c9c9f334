#pragma once

#include "widgets/ScreenFrame.h"

/// The player's materials. Each slot is a button whose tag is its material's id.
class sucaiLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/sucai.ccbi", "sucai"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void showStuffCount();
    void sucaiMenu(eng::Node* slot);
    void fanhui();

    ScreenFrame frame_;
    std::array<eng::Ref<eng::Button>, 14> slots_;
    eng::Ref<eng::Label> count_, name_;
    eng::Ref<eng::Node> content_;
};
using sucaiLoader = eng::LoaderOf<sucaiLayer>;
using sucai = ScreenHost<sucaiLayer>;
