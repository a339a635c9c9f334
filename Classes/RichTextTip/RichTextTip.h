#pragma once

#include "widgets/ModalPanel.h"

class RichTextUI;

class RichTextTipLayer : public ModalPanel {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/richTextTip.ccbi", "RichTextTip"};

    RichTextTipLayer() : ModalPanel(priority::kOverlay) {}
    void bind(eng::Binder& layout) override;
    void onLoaded() override;

    using ModalPanel::fill;
    void showCommonText(const std::string& text);
    void addRichText(const std::string& text, eng::Color color);

private:
    void finish(const eng::Callback& action) override;
    void closePanel() { removeFromParent(); }

    eng::Ref<eng::Node> panel_;
    eng::Ref<RichTextUI> richText_;
};
using RichTextTipLayerLoader = eng::LoaderOf<RichTextTipLayer>;

/// A message box whose text may have several colours. Make one for each use, and add it to the screen that asks. A
/// press runs the button's action and then closes the box.
class RichTextTip : public ScreenHost<RichTextTipLayer, RichTextTip> {
public:
    void showUI(const std::string& title, BoxButtons buttons);
    void showCommonText(const std::string& text);
    /// Appends a run; the first one takes the place of the plain text.
    void addRichText(const std::string& text, eng::Color color);
};
