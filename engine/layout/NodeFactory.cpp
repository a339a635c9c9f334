/*
 * Builds one scene node from its JSON description. makeNode picks a maker by the type's name and
 * lets it read the keys special to that type, while applyCommonKeys is a separate call that sets
 * what a node of any type can have. Both read through Description, which turns a JSON object into
 * a list of names and value pointers, and does the same for its children. Looking up an absent
 * member yields a shared null value, so the makers read optional keys without testing for them
 * first.
 */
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

// Handed out by reference for absent members, so it has to outlive every call. JsonCpp reads a
// null as "", false or 0.
const Value kNoValue;

// Null gives no insets at all, which is not the same as four zeros. A single number such as 12
// serves for all four sides; an array gives them one by one, with 0 for those it is too short to
// have.
std::optional<Insets> insetsOf(const Value& value) {
    if (value.isNull())
        return std::nullopt;
    const auto side = [&value](int index) { return value.isArray() ? value[index].asFloat() : value.asFloat(); };
    return Insets{side(0), side(1), side(2), side(3)};
}

// The `style` passed in supplies the defaults for the size and the maximum width. The font name
// does not fall back on it: without a "font" key it becomes empty.
TextStyle textStyleOf(const Description& from, TextStyle style) {
    style.font = {from["font"].asString(), json::number(from["fontSize"], style.font.size)};
    style.align =
        json::choice<Align>(from["align"], {{"center", Align::Center}, {"left", Align::Left}, {"right", Align::Right}});
    style.valign = json::choice<VAlign>(from["valign"],
                                        {{"center", VAlign::Center}, {"top", VAlign::Top}, {"bottom", VAlign::Bottom}});
    style.maxWidth = json::number(from["maxWidth"], style.maxWidth);
    // Either key alone asks for an outline, and the other then takes its default. The usual width
    // follows from the font size, so style.font must be set by now.
    if (from.has("outline") || from.has("outlineWidth"))
        style.outline = {json::color(from["outline"], kOutlineInk),
                         json::number(from["outlineWidth"], usualOutlineWidth(style.font.size))};
    return style;
}

// Returns the concrete type, not Ref<Node>, so that makeNineSlice can go on to set the insets.
template <class T>
Ref<T> makeSprite(const Description& from) {
    auto sprite = makeRef<T>();
    sprite->setPicture(from["image"].asString());
    sprite->setFlipX(from["flipX"].asBool());
    sprite->setFlipY(from["flipY"].asBool());
    sprite->setBlend(json::choice<Blend>(from["blend"], {{"normal", kNormalBlend}, {"add", kAdditiveBlend}}));
    return sprite;
}

Ref<Node> makeNineSlice(const Description& from) {
    auto slice = makeSprite<NineSlice>(from);
    slice->setInsets(insetsOf(from["insets"]));
    return slice;
}

Ref<Node> makeLabel(const Description& from) {
    return Label::create(from["text"].asString(), textStyleOf(from, {}));
}

Ref<Node> makeDigits(const Description& from) {
    // The default is a temporary that get() returns by reference, so it must be read within this
    // statement; asString copies the text out.
    const std::string first = from.get("first", "0").asString();
    auto* digits =
        DigitLabel::create(from["text"].asString(), from["image"].asString(), json::size(from["cell"]), first[0]);
    // Only a default: an "anchor" key replaces it if applyCommonKeys runs afterwards.
    digits->setAnchor({0.5F, 0.5F});
    return digits;
}

Ref<Node> makeButton(const Description& from) {
    auto* button = Button::create(from["image"].asString(), from["pressed"].asString(), from["disabled"].asString());
    // "insets" is read only together with "size".
    if (from.has("size"))
        button->stretch(json::size(from["size"]), insetsOf(from["insets"]));
    // Needs the explicit default, as an absent key would read as false and disable the button.
    button->setEnabled(from.get("enabled", true).asBool());
    button->setHandlerName(from["handler"].asString());
    // A "member" key replaces this name if applyCommonKeys runs afterwards.
    button->setName(button->handlerName());
    // The caption takes its style even without a text, for code that sets one later.
    if (from.has("text") || from.has("fontSize")) {
        Label* caption = button->caption();
        // Starts from the caption's own style, where makeLabel starts from a blank one, so a size
        // left out here stays as it was.
        caption->setStyle(textStyleOf(from, caption->style()));
        caption->setText(from["text"].asString());
        caption->setColor(json::color(from["textColor"]));
        caption->moveBy(json::pair(from["textOffset"]));
    }
    return button;
}

Ref<Node> makeColorLayer(const Description& from) {
    auto layer = makeRef<ColorLayer>(kBlack);
    layer->setCoversWindow(from["cover"].asBool());
    return layer;
}

Ref<Node> makeParticles(const Description& from) {
    return makeRef<Particles>(from["file"].asString());
}

// The unused parameter keeps the signature that makeNode's table of makers asks for.
template <class T>
Ref<Node> makePlain(const Description& /*from*/) {
    return makeRef<T>();
}

} // namespace

// Keeps pointers into the JSON tree, not copies. A value that is neither an object nor null does
// not throw here: it gives an empty description with object_ false, which requireObject turns into
// an exception.
Description::Description(const Value& value) : object_(value.isObject() || value.isNull()) {
    if (!value.isObject())
        return;
    members_.reserve(value.size());
    for (auto entry = value.begin(); entry != value.end(); ++entry) {
        const char* end = nullptr;
        // This form of memberName points at the key inside the JSON value, so the view costs no
        // copy and lasts as long as the value does.
        const char* name = entry.memberName(&end);
        members_.push_back({std::string_view(name, end - name), &*entry});
    }
    // Looks "children" up in members_, so it must follow the loop above. Each child runs this same
    // constructor, which prepares the whole tree below; without children the null value is
    // iterated zero times.
    for (const Value& child : (*this)["children"])
        children_.emplace_back(child);
}

const Value* Description::find(std::string_view name) const {
    const auto member = std::ranges::find(members_, name, &Member::name);
    return member == members_.end() ? nullptr : member->value;
}

const Value& Description::operator[](std::string_view name) const {
    return get(name, kNoValue);
}

// The fallback is for absent members only. One that is present but null is returned as null, so
// "enabled": null reads as false, not as the default true.
const Value& Description::get(std::string_view name, const Value& fallback) const {
    const Value* member = find(name);
    return member ? *member : fallback;
}

void Description::requireObject() const {
    if (!object_)
        throw Json::LogicError("a node is described by an object");
}

Ref<Node> makeNode(const std::string& type, const Description& description) {
    // Comes before the maker, whose "image" may name a picture of this sheet.
    if (description.has("sheet"))
        pictures().addSheet(description["sheet"].asString());
    using Maker = Ref<Node> (*)(const Description&);
    // The makers must all be plain functions returning Ref<Node>. makeSprite<Sprite> returns
    // Ref<Sprite>, hence the lambda, which converts the result and, having no captures, becomes a
    // function pointer.
    const Maker make = json::choice<Maker>(
        type, {{"node", makePlain<Node>},
               {"layer", makePlain<Layer>},
               {"menu", makePlain<Menu>},
               {"color", makeColorLayer},
               {"sprite", [](const Description& from) -> Ref<Node> { return makeSprite<Sprite>(from); }},
               {"nine", makeNineSlice},
               {"label", makeLabel},
               {"digits", makeDigits},
               {"button", makeButton},
               {"particles", makeParticles}});
    return make(description);
}

// Touches only what the description mentions, so the defaults set by a maker survive. The keys
// come in the order of members(), not of the branches, so no branch may count on another having
// run. Keys that match none, such as "image", are passed over.
void applyCommonKeys(Node& node, const Description& description) {
    // One pass over the keys that are there is much cheaper than a lookup for each that might be.
    for (const auto& [key, member] : description.members()) {
        const Value& value = *member;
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
