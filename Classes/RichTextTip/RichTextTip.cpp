/*
 * Runs a message box that shows a plain label or, once a coloured run is added, a RichTextUI in
 * its place. The host forwards each call to its layer and does nothing without one. The new view
 * copies the label's size and font, so the label stays the model even while hidden.
 */
#include "RichTextTip/RichTextTip.h"

#include "RichTextTip/RichTextUI.h"

void RichTextTipLayer::bind(eng::Binder& layout) {
    ModalPanel::bind(layout);
    layout.member("uiNode", panel_);
}

void RichTextTipLayer::onLoaded() {
    shiftDown({this});
    shiftDown({panel_}, -0.5F);
}

void RichTextTipLayer::showCommonText(const std::string& text) {
    content()->setText(text);
    content()->setVisible(true);
}

void RichTextTipLayer::addRichText(const std::string& text, eng::Color color) {
    const float fontSize = content()->fontSize();
    if (!richText_) {
        // The view's centre is moved from the label's position by half a font size in x and three
        // quarters in y: 10 and 15 at size 20.
        const eng::Vec2 middle = content()->position() + eng::Vec2(0.5, 0.75) * fontSize;
        richText_ = panel_->addAt(RichTextUI::create(content()->size()), middle, 1);
        richText_->setAnchor({0.5, 0.5});
        richText_->setLineSpacing(5);
        content()->setVisible(false);
    }
    richText_->insertElement(RichItemText::create(0, color, 255, text, content()->fontName(), fontSize));
}

void RichTextTipLayer::finish(const eng::Callback& action) {
    action();
    closePanel();
}

void RichTextTip::showUI(const std::string& title, BoxButtons buttons) {
    if (layer())
        layer()->fill(title, std::move(buttons));
}

void RichTextTip::showCommonText(const std::string& text) {
    if (layer())
        layer()->showCommonText(text);
}

void RichTextTip::addRichText(const std::string& text, eng::Color color) {
    if (layer())
        layer()->addRichText(text, color);
}
