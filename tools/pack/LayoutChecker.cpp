/*
 * Checks an expanded layout in two passes that share one set of names. The first walks the node
 * tree, compares each node with the table for its type, looks up the files it names and collects
 * its member and id. The second checks the timelines, whose tracks may only address collected
 * names, so it must come after the first. The first fault throws, with the place it was found in
 * front of the reason.
 */
#include "tools/pack/LayoutChecker.h"

#include "tools/pack/Schema.h"

namespace pack {
namespace {

using namespace schema;

const Kind kScale = either(number(), numbers(2));
const Kind kEase =
    oneOf({"linear", "in", "out", "inOut", "sineInOut", "backIn", "backOut", "elasticOut", "bounceOut", "step"});

// The tables below are built from one another during static initialisation, which follows their
// order in the file, so a table must stay above those that use it.
const Fields kCommon = {
    {"type", text()},     {"member", text()}, {"id", text()},         {"at", numbers(2)},   {"anchor", numbers(2)},
    {"size", numbers(2)}, {"scale", kScale},  {"rotation", number()}, {"color", colour()},  {"opacity", number()},
    {"visible", flag()},  {"tag", number()},  {"z", number()},        {"children", list()},
};
const Fields kLayer = kCommon + Fields{{"class", text()}, {"touch", flag()}, {"clip", flag()}};
const Fields kPicture = kCommon + Fields{{"image", text()}, {"sheet", text()}, {"blend", oneOf({"normal", "add"})}};
const Fields kStretched = kPicture + Fields{{"insets", either(number(), numbers(4))}};
const Fields kText = {
    {"text", text()},       {"font", text()},
    {"fontSize", number()}, {"align", oneOf({"left", "center", "right"})},
    {"outline", colour()},  {"outlineWidth", number()},
    {"maxWidth", number()}, {"valign", oneOf({"top", "center", "bottom"})},
};
const Fields kButton = {
    {"pressed", text()},    {"disabled", text()},    {"handler", text()},        {"enabled", flag()},
    {"priority", number()}, {"textColor", colour()}, {"textOffset", numbers(2)},
};

// The keys that a node of one type may carry, and those it cannot do without. Types listed without
// a second part require nothing.
struct NodeType {
    Fields fields;
    std::vector<std::string> required;
};

const std::map<std::string, NodeType> kNodeTypes = {
    {"node", {kCommon}},
    {"layer", {kLayer}},
    {"color", {kLayer + Fields{{"cover", flag()}}}},
    {"menu", {kLayer + Fields{{"priority", number()}}}},
    {"sprite", {kPicture + Fields{{"flipX", flag()}, {"flipY", flag()}}}},
    {"nine", {kStretched, {"image", "size"}}},
    {"label", {kCommon + kText}},
    {"digits",
     {kCommon + Fields{{"image", text()}, {"cell", numbers(2)}, {"first", text()}, {"text", text()}},
      {"image", "cell"}}},
    {"button", {kStretched + kText + kButton}},
    {"particles", {kCommon + Fields{{"file", text()}}, {"file"}}},
    {"layout", {kCommon + Fields{{"file", text()}}, {"file"}}},
};

// Accepted in addition to the type's own keys, but only on the root node.
const Fields kRootOnly = {{"timelines", object()}, {"autoplay", text()}};
const Fields kTimeline = {{"duration", number()}, {"next", text()}, {"tracks", object()}};
// What a track may animate, with the kind that the value in each of its keys must have. "move"
// exists only here and is not a key of any node.
const Fields kAnimated = {
    {"at", numbers(2)},    {"move", numbers(2)}, {"scale", kScale},   {"rotation", number()},
    {"opacity", number()}, {"color", colour()},  {"visible", flag()}, {"image", text()},
};

class Checker {
public:
    Checker(const Sources& sources, const Plan& plan) : sources_(sources), plan_(plan) {}

    void checkNode(const Json::Value& node, bool isRoot) {
        // A root without a type is a layer, any other node without one is a plain node.
        const std::string type = node.get("type", isRoot ? "layer" : "node").asString();
        // The error names the node by its member, else its id, else its type. Children are visited
        // outside this call, so a message names the faulty node alone and not the path to it.
        within(node.get("member", node.get("id", type)).asString(), [&] {
            require(kNodeTypes.contains(type), "unknown type \"{}\"", type);
            const NodeType& rules = kNodeTypes.at(type);
            check(node, isRoot ? rules.fields + kRootOnly : rules.fields, rules.required);
            // Runs after the kinds were checked, so the file names that it reads as strings are
            // known to be text.
            checkFiles(node, type);
        });
        for (const char* key : {"member", "id"})
            if (node.isMember(key))
                targets_.insert(node[key].asString());
        // Reading a missing key of a constant value gives null, which has no elements, so a node
        // without children ends the recursion.
        for (const Json::Value& child : node["children"])
            checkNode(child, false);
    }

    void checkTimelines(const Json::Value& root) const {
        const Json::Value& timelines = root["timelines"];
        const auto checkLink = [&](const Json::Value& name) {
            // Both "autoplay" and "next" are optional, so a missing link passes; one that is given
            // must name a timeline of this layout.
            require(name.isNull() || timelines.isMember(name.asString()), "there is no timeline \"{}\"",
                    name.asString());
        };
        checkLink(root["autoplay"]);
        for (const std::string& name : timelines.getMemberNames()) {
            within("timeline " + name, [&] {
                const Json::Value& timeline = timelines[name];
                check(timeline, kTimeline, {"duration"});
                checkLink(timeline["next"]);
                for (const std::string& target : timeline["tracks"].getMemberNames()) {
                    // A track addresses nodes by member or id, or the root by the name "root",
                    // which is in the set from the start.
                    require(targets_.contains(target), "no node is named \"{}\"", target);
                    within(target, [&] { checkTrack(timeline["tracks"][target]); });
                }
            });
        }
    }

private:
    void checkFiles(const Json::Value& node, const std::string& type) const {
        for (const char* key : {"image", "pressed", "disabled"}) {
            if (!node.isMember(key))
                continue;
            const std::string picture = node[key].asString();
            // With a sheet, the name is that of a frame inside it; without one, it is the path of
            // a picture that the plan holds by itself.
            if (const std::string sheet = node["sheet"].asString(); !sheet.empty())
                require(plan_.hasFrame(sheet, picture), "the pack has no frame {} in {}", picture, sheet);
            else
                require(plan_.has(picture), "the pack has no picture {}", picture);
        }
        const std::string file = node["file"].asString();
        if (type == "particles")
            require(plan_.has(file), "the pack has no particles {}", file);
        // Layouts are looked up among the sources because planLayouts checks each one before
        // adding it, so the one named here may not be in the plan yet. For example,
        // "ccb/menu/Main.ccbi" needs the source "layouts/menu/Main.json".
        if (type == "layout")
            require(file.starts_with("ccb/") && file.ends_with(".ccbi") &&
                        sources_.has("layouts/" + stem(file, "ccb/", ".ccbi") + ".json"),
                    "the pack has no layout {}", file);
    }

    void checkTrack(const Json::Value& track) const {
        check("a track", track, object());
        for (const std::string& property : track.getMemberNames()) {
            require(kAnimated.contains(property), "unknown property \"{}\"", property);
            check(property, track[property], listOf(list()));
            // Starting at 0 refuses negative times. Equal times are allowed: keys at 0, 0.5 and
            // 0.5 pass, while 0.5 followed by 0.2 fails.
            double time = 0;
            for (const Json::Value& key : track[property]) {
                // The size is tested first, so that the elements read after it exist.
                require(key.size() >= 2 && key.size() <= 3 && key[0].isNumeric() && key[0].asDouble() >= time,
                        "the keys of {} must be [time, value] or [time, value, ease], in order of time", property);
                time = key[0].asDouble();
                check(property, key[1], kAnimated.at(property));
                if (key.size() == 3)
                    check("an ease", key[2], kEase);
                // A track is checked without its node, whose sheet is therefore unknown, so a
                // frame of any sheet is accepted.
                if (property == "image")
                    require(plan_.has(key[1].asString()) || plan_.hasFrameInAnySheet(key[1].asString()),
                            "the pack has no picture {}", key[1].asString());
            }
        }
    }

    const Sources& sources_;
    const Plan& plan_;
    std::set<std::string> targets_ = {"root"};
};

} // namespace

void checkLayout(const Json::Value& root, const Sources& sources, const Plan& plan) {
    Checker checker(sources, plan);
    checker.checkNode(root, true);
    checker.checkTimelines(root);
}

} // namespace pack
