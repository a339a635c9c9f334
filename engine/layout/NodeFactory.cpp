#include "engine/layout/NodeFactory.h"

#include "engine/effects/Particles.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/JsonFile.h"
#include "engine/text/DigitLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace eng::layout {
namespace {

using Json::Value;

std::optional<Insets> insetsOf(const Value& value) {
    if (value.isNull())
        return std::nullopt;
    const auto side = [&value](int index) { return value.isArray() ? value[index].asFloat() : value.asFloat(); };
    return Insets{side(0), side(1), side(2), side(3)};
}

TextStyle textStyleOf(const Value& from, TextStyle style) {
    style.font = {from["font"].asString(), json::number(from["fontSize"], style.font.size)};
    style.align =
        json::choice<Align>(from["align"], {{"center", Align::Center}, {"left", Align::Left}, {"right", Align::Right}});
    style.valign = json::choice<VAlign>(from["valign"],
                                        {{"center", VAlign::Center}, {"top", VAlign::Top}, {"bottom", VAlign::Bottom}});
    style.maxWidth = json::number(from["maxWidth"], style.maxWidth);
    if (from.isMember("outline") || from.isMember("outlineWidth"))
        style.outline = {json::color(from["outline"], kOutlineInk),
                         json::number(from["outlineWidth"], usualOutlineWidth(style.font.size))};
    return style;
}

template <class T>
Ref<T> makeSprite(const Value& from) {
    auto sprite = makeRef<T>();
    sprite->setPicture(from["image"].asString());
    sprite->setFlipX(from["flipX"].asBool());
    sprite->setFlipY(from["flipY"].asBool());
    sprite->setBlend(json::choice<Blend>(from["blend"], {{"normal", kNormalBlend}, {"add", kAdditiveBlend}}));
    return sprite;
}

Ref<Node> makeNineSlice(const Value& from) {
    auto slice = makeSprite<NineSlice>(from);
    slice->setInsets(insetsOf(from["insets"]));
    return slice;
}

Ref<Node> makeLabel(const Value& from) {
    return Label::create(from["text"].asString(), textStyleOf(from, {}));
}

Ref<Node> makeDigits(const Value& from) {
    const std::string first = from.get("first", "0").asString();
    auto* digits =
        DigitLabel::create(from["text"].asString(), from["image"].asString(), json::size(from["cell"]), first[0]);
    digits->setAnchor({0.5F, 0.5F});
    return digits;
}

Ref<Node> makeButton(const Value& from) {
    auto* button = Button::create(from["image"].asString(), from["pressed"].asString(), from["disabled"].asString());
    if (from.isMember("size"))
        button->stretch(json::size(from["size"]), insetsOf(from["insets"]));
    button->setEnabled(from.get("enabled", true).asBool());
    button->setHandlerName(from["handler"].asString());
    button->setName(button->handlerName());
    // The caption takes its style even without a text, for code that sets one later.
    if (from.isMember("text") || from.isMember("fontSize")) {
        Label* caption = button->caption();
        caption->setStyle(textStyleOf(from, caption->style()));
        caption->setText(from["text"].asString());
        caption->setColor(json::color(from["textColor"]));
        caption->moveBy(json::pair(from["textOffset"]));
    }
    return button;
}

Ref<Node> makeColorLayer(const Value& from) {
    auto layer = makeRef<ColorLayer>(kBlack);
    layer->setCoversWindow(from["cover"].asBool());
    return layer;
}

Ref<Node> makeParticles(const Value& from) {
    return makeRef<Particles>(from["file"].asString());
}

template <class T>
Ref<Node> makePlain(const Value& /*from*/) {
    return makeRef<T>();
}

} // namespace

Ref<Node> makeNode(const std::string& type, const Value& description) {
    if (description.isMember("sheet"))
        pictures().addSheet(description["sheet"].asString());
    using Maker = Ref<Node> (*)(const Value&);
    const Maker make =
        json::choice<Maker>(type, {{"node", makePlain<Node>},
                                   {"layer", makePlain<Layer>},
                                   {"menu", makePlain<Menu>},
                                   {"color", makeColorLayer},
                                   {"sprite", [](const Value& from) -> Ref<Node> { return makeSprite<Sprite>(from); }},
                                   {"nine", makeNineSlice},
                                   {"label", makeLabel},
                                   {"digits", makeDigits},
                                   {"button", makeButton},
                                   {"particles", makeParticles}});
    return make(description);
}

void applyCommonKeys(Node& node, const Value& description) {
    // One pass over the keys that are there is much cheaper than a lookup for each that might be.
    for (auto entry = description.begin(); entry != description.end(); ++entry) {
        const std::string key = entry.name();
        const Value& value = *entry;
        if (key == "at")
            node.setPosition(json::pair(value));
        else if (key == "anchor")
            node.setAnchor(json::pair(value));
        else if (key == "size")
            node.setSize(json::size(value));
        else if (key == "scale")
            node.setScale(json::pair(value).x, json::pair(value).y);
        else if (key == "rotation")
            node.setRotation(value.asFloat());
        else if (key == "color")
            node.setColor(json::color(value));
        else if (key == "opacity")
            node.setOpacity(value.asInt());
        else if (key == "visible")
            node.setVisible(value.asBool());
        else if (key == "tag")
            node.setTag(value.asInt());
        else if (key == "z")
            node.setZ(value.asInt());
        else if (key == "member")
            node.setName(value.asString());
        else if (key == "clip")
            node.setClipping(value.asBool());
        else if (key == "priority")
            node.takeTouches(value.asInt());
        else if (key == "touch")
            node.setTouchEnabled(value.asBool());
    }
}

} // namespace eng::layout
