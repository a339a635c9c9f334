/*
 * Rewrites a layout into plain nodes by recursion. expandNode sets the children aside, fills the
 * tags of the node, applies its piece or its styles, and then passes each child to appendChild,
 * which settles "if" and "repeat" and calls expandNode again. A piece is expanded through the same
 * path with a scope of its own. Styles and pieces are read once in the constructor and only
 * consulted afterwards, so one expander serves many layouts.
 */
#include "tools/pack/LayoutExpander.h"

#include "tools/pack/Expression.h"
#include "tools/pack/Schema.h"
#include "tools/pack/Template.h"

#include <utility>

namespace pack {
namespace {

using namespace schema;

// Ends the recursion when a piece or a style refers to itself, directly or through others. Pieces
// and styles are counted separately.
constexpr int kDeepestNesting = 16;

const Fields kRepeatFields = {{"count", number()}, {"step", numbers(2)}};

// Removes the key and returns its value, or null when there is none, so that directives such as
// "repeat" do not remain in the finished node.
Json::Value take(Json::Value& object, const std::string& key) {
    Json::Value value;
    object.removeMember(key, &value);
    return value;
}

Json::Value readDefinitions(const Sources& sources, std::string_view folder, Plan& plan) {
    Json::Value all;
    plan.forEach(sources.list(folder, ".json"), [&](const std::string& source) {
        const Json::Value file = sources.json(source);
        check("the file", file, object());
        for (const std::string& name : file.getMemberNames()) {
            check(name, file[name], object());
            // Names are shared by all files of the folder, so two files may not define the same
            // one.
            require(!all.isMember(name), "\"{}\" is already defined in {}", name, folder);
            all[name] = file[name];
        }
    });
    return all;
}

} // namespace

LayoutExpander::LayoutExpander(const Sources& sources, Plan& plan)
    : sources_(sources), styles_(readDefinitions(sources, "layouts/styles/", plan)),
      pieces_(readDefinitions(sources, "layouts/pieces/", plan)) {}

Json::Value LayoutExpander::expand(const Json::Value& root) const {
    check("a layout", root, object());
    // Colours come last, over the whole tree, so that names brought in by styles, pieces and
    // parameters are replaced too.
    return sources_.withColours(expandNode(root, {}));
}

void LayoutExpander::appendChild(Json::Value& parent, Json::Value child, const Scope& scope) const {
    check("a child", child, object());
    if (child.isMember("if")) {
        const Json::Value condition = filled(take(child, "if"), scope);
        // NOLINTNEXTLINE(readability-container-size-empty): a JSON text is never empty()
        if (condition.isNull() || condition == false || condition == "")
            return;
    }
    if (!child.isMember("repeat")) {
        parent["children"].append(expandNode(std::move(child), scope));
        return;
    }

    const Json::Value repeat = filled(take(child, "repeat"), scope);
    within("repeat", [&] { check(repeat, kRepeatFields, {"count"}); });
    // A copy, so that "n" ends with this repeat. A repeat further in sets its own "n" over this
    // one.
    Scope inner = scope;
    for (int index = 0; index < repeat["count"].asInt(); ++index) {
        inner.parameters["n"] = index + 1;
        Json::Value copy = expandNode(child, inner);
        // The offset counts from 0 while "n" counts from 1: with "at" [5, 0], a step of [10, 0]
        // and a count of 3, the copies stand at 5, 15 and 25, with "n" as 1, 2 and 3. A missing
        // "at" or "step" counts as zeros.
        for (const int axis : {0, 1})
            copy["at"][axis] = copy["at"][axis].asDouble() + index * repeat["step"][axis].asDouble();
        parent["children"].append(std::move(copy));
    }
}

Json::Value LayoutExpander::expandNode(Json::Value node, const Scope& scope) const {
    // Children must leave before the node is filled: their tags may need the "n" of a repeat that
    // appendChild has yet to open.
    const Json::Value children = take(node, "children");
    if (!children.isNull())
        check("children", children, list());
    node = filled(node, scope);
    node = node.isMember("piece") ? expandPiece(std::move(node), scope) : styled(std::move(node), 0);
    // A text that is a single tag can turn into a number, but the layout needs text there, so it
    // is written out again.
    if (node.isMember("text") && node["text"].isNumeric())
        node["text"] = compactJson(node["text"]);
    // These are filled with the scope of the place that uses a piece, not the piece's own, and
    // follow the children that the piece brings.
    for (const Json::Value& child : children)
        appendChild(node, child, scope);
    return node;
}

Json::Value LayoutExpander::expandPiece(Json::Value use, const Scope& scope) const {
    const std::string name = take(use, "piece").asString();
    require(pieces_.isMember(name), "unknown piece \"{}\"", name);
    require(scope.depth < kDeepestNesting, "the piece \"{}\" holds itself", name);

    Json::Value body = pieces_[name];
    // The piece sees its own parameters and none of those around it. "params" holds their
    // defaults.
    Scope inner{take(body, "params"), scope.depth + 1};
    // Only declared parameters are taken from the use; keys that remain there, such as a position,
    // are merged into the root node of the piece below.
    for (const std::string& parameter : inner.parameters.getMemberNames())
        if (use.isMember(parameter))
            inner.parameters[parameter] = take(use, parameter);
    return merged(within(name, [&] { return expandNode(body, inner); }), styled(std::move(use), 0));
}

Json::Value LayoutExpander::styled(Json::Value node, int depth) const {
    Json::Value names = take(node, "style");
    if (names.isNull())
        return node;
    check("style", names, either(text(), listOf(text())));
    // A single name becomes a list of one, so that the loop has one case to handle.
    if (names.isString()) {
        const Json::Value only = std::exchange(names, Json::arrayValue);
        names.append(only);
    }

    Json::Value defaults(Json::objectValue);
    for (const Json::Value& entry : names) {
        const std::string name = entry.asString();
        require(styles_.isMember(name), "unknown style \"{}\"", name);
        require(depth < kDeepestNesting, "the style \"{}\" builds on itself", name);
        // Each style first resolves the styles that it builds on. Styles are merged in the order
        // listed, and the node itself comes after all of them.
        defaults = merged(std::move(defaults), styled(styles_[name], depth + 1));
    }
    return merged(std::move(defaults), node);
}

Json::Value LayoutExpander::filled(const Json::Value& value, const Scope& scope) const {
    if (value.isArray() || value.isObject()) {
        Json::Value result(value.type());
        for (auto element = value.begin(); element != value.end(); ++element) {
            Json::Value content = filled(*element, scope);
            if (value.isArray())
                result.append(std::move(content));
            else if (!content.isNull())
                result[filled(element.name(), scope).asString()] = std::move(content);
        }
        return result;
    }
    const std::string pattern = value.isString() ? value.asString() : "";
    if (pattern.find("{{") == std::string::npos)
        return value;

    // A text that is one tag and nothing else keeps the type of its value.
    const bool isOneTag = pattern.rfind("{{") == 0 && pattern.ends_with("}}");
    // With a parameter size of [10, 20], "{{size}}" becomes that array and not a text.
    if (isOneTag && scope.parameters.isMember(stem(pattern, "{{", "}}")))
        return scope.parameters[stem(pattern, "{{", "}}")];
    const std::string result = Template(sources_, scope.parameters).fill(pattern);
    // A lone computed tag gives a number: with n as 3, "{{=n * 10}}" becomes 30. One with a "|"
    // stays text.
    return isOneTag && pattern.starts_with("{{=") && pattern.find('|') == std::string::npos
               ? Json::Value(parseNumber(result))
               : result;
}

} // namespace pack
