/*
 * Plans one file for each named sound in the JSON sources, and leaves the synthesis to an
 * ingredient that runs later.
 */
#include "tools/pack/Stages.h"
#include "tools/sound/Synth.h"

namespace pack {

void planSounds(const Sources& sources, Plan& plan) {
    plan.forEach(sources.list("sounds/", ".json"), [&](const std::string& source) {
        const Json::Value file = sources.json(source);
        require(file.isObject(), "a sound source must map names to descriptions");
        for (const std::string& name : file.getMemberNames()) {
            const Json::Value& description = file[name];
            Product product;
            product.source = source;
            // The key covers the synthesiser's revision and this description alone, so editing one
            // sound leaves the keys of its neighbours unchanged.
            product.ingredients.push_back({fmt::format("{}: {}", source, name),
                                           digestOf(sound::kRevision + compactJson(description)),
                                           [description] { return sound::synthesise(description); }});
            plan.add(name, std::move(product));
        }
    });
}

} // namespace pack
