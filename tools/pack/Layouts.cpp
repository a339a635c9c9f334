/*
 * Expands every layout source, checks the result and adds its compact JSON to the plan. One
 * expander, built first, serves them all. A source ending in ".family.json" holds several layouts
 * by name, and each becomes a file of its own.
 */
#include "tools/pack/LayoutChecker.h"
#include "tools/pack/LayoutExpander.h"
#include "tools/pack/Schema.h"
#include "tools/pack/Stages.h"

namespace pack {

void planLayouts(const Sources& sources, Plan& plan) {
    const LayoutExpander expander(sources, plan);
    const auto add = [&](const std::string& source, const std::string& path, const Json::Value& root) {
        const Json::Value layout = expander.expand(root);
        checkLayout(layout, sources, plan);
        plan.addBytes("ccb/" + path + ".ccbi", source, compactJson(layout));
    };
    plan.forEach(sources.list("layouts/", ".json"), [&](const std::string& source) {
        // These lie under the listed folder too, but the expander has already read them and they
        // yield no files themselves.
        if (source.starts_with("layouts/styles/") || source.starts_with("layouts/pieces/"))
            return;
        const std::string path = stem(source, "layouts/", ".json");
        const Json::Value file = sources.json(source);
        if (!path.ends_with(".family"))
            return add(source, path, file);
        schema::check("a family", file, schema::object());
        // The family's own name is dropped: "gold" in "menu/cards.family" becomes
        // "ccb/menu/gold.ccbi". Without a slash, npos + 1 wraps to 0 and the folder is empty.
        const std::string folder = path.substr(0, path.rfind('/') + 1);
        for (const std::string& name : file.getMemberNames())
            within(name, [&] { add(source, folder + name, file[name]); });
    });
}

} // namespace pack
