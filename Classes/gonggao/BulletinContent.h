#pragma once

#include "config/Records.h"
#include "widgets/Screen.h"

/// The selected bulletin's picture and text, above the list, with a button that leads to what it announces.
class BulletinContentLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/gonggao2.ccbi", "gonggao"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void sure();
    void closeForm();
    void close();
    void showButtons();
    void createScrollView();

    bulletinContents bulletin_;
    eng::Ref<eng::Label> title_, text_;
    eng::Ref<eng::Node> area_;
    /// The action, the lone button of a plain text, and the way back.
    std::array<eng::Ref<eng::Node>, 3> buttons_;
    std::array<eng::Ref<eng::Label>, 3> captions_;
};
using BulletinContentLoader = eng::LoaderOf<BulletinContentLayer>;
using BulletinContent = ScreenHost<BulletinContentLayer>;
