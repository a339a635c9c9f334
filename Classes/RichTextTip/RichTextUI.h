#pragma once

#include "RichTextTip/RichItem.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"

/// Draws one line's worth of a text run. Its user object is the run.
class LinkLable : public eng::Label {
public:
    static LinkLable* create(std::string text, eng::Font font);
    bool onTouchBegan(const eng::Touch& touch) override { return isHit(touch.location); }
};

/// A scrolling view that wraps coloured runs of text, pictures and other nodes into lines, and keeps the last 200 of
/// those. After a change it is laid out when it is next drawn. Lines that do not fill it stand at its bottom.
class RichTextUI : public eng::ScrollView {
public:
    using ScrollView::ScrollView;
    static RichTextUI* create(eng::Size size) { return eng::create<RichTextUI>(size); }

    void insertElement(RichItem* element);
    void insertNewLine() { insertElement(RichItemNewLine::create(0)); }
    void clearAll();
    /// Shows only the elements with this tag and those with 0; all of them for 0.
    void showItemByTag(int tag);
    void setLineSpacing(float spacing);

    /// Lays the view out now if it has changed, for a caller that wants to measure or scroll it.
    void arrange();
    /// The height of all lines together, as of the last layout.
    [[nodiscard]] float textHeight() const { return textHeight_; }

protected:
    void beforeDraw() override { arrange(); }

private:
    std::vector<eng::Ref<RichItem>> elements_;
    int filter_ = 0;
    float lineSpacing_ = 2;
    float textHeight_ = 0;
    bool dirty_ = true;
};
