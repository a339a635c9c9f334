/*
 * Shows one help topic in a layer wrapped by a host. HelpIndexLayer creates the host, adds it to
 * itself and then, through getCntNode, calls setHelpCnt to hand over the looked-up title and text.
 */
#pragma once

#include "widgets/Screen.h"

/// The page of one help topic, above the index.
class HelpCntgLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/faq2.ccbi", "gonggao"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;
    bool onTouchBegan(const eng::Touch& touch) override;

    void setHelpCnt(std::string title, std::string text);

private:
    eng::Ref<eng::Label> title_, text_;
    eng::Ref<eng::Node> closeArea_, shade_;
};
using HelpCntgLayerLoader = eng::LoaderOf<HelpCntgLayer>;

class HelpCnt : public ScreenHost<HelpCntgLayer, HelpCnt> {
public:
    [[nodiscard]] HelpCntgLayer* getCntNode() const { return layer(); }
};
