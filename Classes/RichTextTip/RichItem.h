/*
 * Describes the elements that a RichTextUI lays out: runs of text, line breaks, pictures and
 * ready-made nodes. Each subclass passes its own Type to the base, and the layout casts on that
 * value alone, so the two must agree. The fields are const, so changing an element means inserting
 * a new one.
 */
#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Fonts.h"

/// One element of a RichTextUI. With a tag other than 0 it can be filtered out.
class RichItem : public eng::Object {
public:
    // A new kind also needs a case in LineBreaker::add; without one its elements are skipped.
    enum class Type { Text, NewLine, Image, Custom };

    const Type type;
    const int tag;
    // The layout applies colour and opacity to text only; pictures and custom nodes keep their
    // own.
    const eng::Color color;
    const int opacity;

protected:
    RichItem(Type kind, int filterTag, eng::Color tint, int alpha)
        : type(kind), tag(filterTag), color(tint), opacity(alpha) {}
};

class RichItemText : public RichItem {
public:
    static RichItemText* create(int tag, eng::Color color, int opacity, std::string text, std::string fontName,
                                float fontSize) {
        return eng::create<RichItemText>(tag, color, opacity, std::move(text),
                                         eng::Font{std::move(fontName), fontSize});
    }
    RichItemText(int filterTag, eng::Color tint, int alpha, std::string words, eng::Font face)
        : RichItem(Type::Text, filterTag, tint, alpha), text(std::move(words)), font(std::move(face)) {}

    const std::string text;
    const eng::Font font;
};

class RichItemNewLine : public RichItem {
public:
    static RichItemNewLine* create(int tag) { return eng::create<RichItemNewLine>(tag); }
    // A break draws nothing, so its colour and opacity have no effect. Its tag does: a break that
    // is filtered out lets its neighbours share a line.
    explicit RichItemNewLine(int filterTag) : RichItem(Type::NewLine, filterTag, eng::kBlack, 0) {}
};

class RichItemImage : public RichItem {
public:
    /// `picture` names a file or a sheet's frame.
    static RichItemImage* create(int tag, eng::Color color, int opacity, std::string picture) {
        return eng::create<RichItemImage>(tag, color, opacity, std::move(picture));
    }
    RichItemImage(int filterTag, eng::Color tint, int alpha, std::string name)
        : RichItem(Type::Image, filterTag, tint, alpha), picture(std::move(name)) {}

    const std::string picture;
};

class RichItemCustom : public RichItem {
public:
    static RichItemCustom* create(int tag, eng::Color color, int opacity, eng::Node* node) {
        return eng::create<RichItemCustom>(tag, color, opacity, node);
    }
    RichItemCustom(int filterTag, eng::Color tint, int alpha, eng::Node* custom)
        : RichItem(Type::Custom, filterTag, tint, alpha), node(custom) {}

    // The reference keeps the node alive between layouts, since the same node is placed again each
    // time. It may be null, and the element is then skipped.
    const eng::Ref<eng::Node> node;
};
