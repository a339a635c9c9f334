#include "tools/pack/LayoutChecker.h"
#include "tools/pack/LayoutExpander.h"
#include "tools/pack/Stages.h"

namespace pack {

void planLayouts(const Sources& sources, Plan& plan) {
    const LayoutExpander expander(sources, plan);
    plan.forEach(sources.list("layouts/", ".json"), [&](const std::string& source) {
        if (source.starts_with("layouts/styles/") || source.starts_with("layouts/pieces/"))
            return;
        const Json::Value layout = expander.expand(sources.json(source));
        checkLayout(layout, sources, plan);
        plan.addBytes("ccb/" + stem(source, "layouts/", ".json") + ".ccbi", source, compactJson(layout));
    });
}

} // namespace pack
