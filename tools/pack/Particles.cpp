/*
 * Builds the particle emitters of the pack from the JSON sources in two passes over the same list
 * of files. The first pass gathers the emitters of all files into one object, so that "like" may
 * name an emitter from another file. The second resolves, checks and completes each emitter and
 * adds it to the plan under its own name. Pictures must be planned before, because each emitter's
 * image is looked up in the plan.
 */
#include "tools/pack/Schema.h"
#include "tools/pack/Stages.h"

namespace pack {
namespace {

using namespace schema;

// Accepts 3 as well as [2, 5]. It stands before kEmitter, which copies it while both are being
// initialised.
const Kind kRange = either(number(), numbers(2));
const Fields kEmitter = {
    {"image", text()},
    {"blend", oneOf({"add", "normal"})},
    {"delay", number()},
    {"duration", number()},
    {"rate", number()},
    {"burst", number()},
    {"life", kRange},
    {"speed", kRange},
    {"angle", kRange},
    {"area", numbers(2)},
    {"radius", kRange},
    {"gravity", numbers(2)},
    {"drag", number()},
    {"size", kRange},
    {"endSize", kRange},
    {"spin", kRange},
    {"colors", listOf(colour())},
    {"endColor", colour()},
};

// Follows "like" from emitter to emitter, and lays the nearer one's members over those of the one
// it names. {"like": "a", "rate": 20} over an "a" of {"rate": 10, "life": 2} gives rate 20 and
// life 2.
Json::Value resolved(const Json::Value& all, const std::string& name, Json::ArrayIndex depth = 0) {
    require(all.isMember(name), "there is no emitter {}", name);
    // A chain without repeats has at most all.size() links. With two emitters that name each
    // other, depth 2 is refused.
    require(depth < all.size(), "\"like\" leads in a circle");
    Json::Value emitter = all[name];
    Json::Value base;
    // Taking "like" out also keeps it from the check, whose fields lack it.
    if (!emitter.removeMember("like", &base))
        return emitter;
    return merged(resolved(all, base.asString(), depth + 1), emitter);
}

/// The palette's colours have no alpha.
void makeOpaqueByDefault(Json::Value& code) {
    // "#ff8800" becomes "#ff8800ff"; a code of nine characters keeps its alpha.
    if (code.asString().size() == std::string_view("#rrggbb").size())
        code = code.asString() + "ff";
}

} // namespace

void planParticles(const Sources& sources, Plan& plan) {
    Json::Value all(Json::objectValue);
    std::map<std::string, std::vector<std::string>> namesBySource;
    const auto files = sources.list("particles/", ".json");
    plan.forEach(files, [&](const std::string& source) {
        const Json::Value file = sources.withColours(sources.json(source));
        all = merged(std::move(all), file);
        namesBySource[source] = file.getMemberNames();
    });
    // A file that failed above has no names here, so it is not reported twice.
    plan.forEach(files, [&](const std::string& source) {
        for (const std::string& name : namesBySource[source]) {
            within(name, [&] {
                Json::Value emitter = resolved(all, name);
                check(emitter, kEmitter, {"image"});
                require(plan.has(emitter["image"].asString()), "the pack has no picture {}",
                        emitter["image"].asString());
                // Asking first matters: operator[] on this mutable value would add an empty
                // "colors" to the output.
                if (emitter.isMember("colors"))
                    for (Json::Value& code : emitter["colors"])
                        makeOpaqueByDefault(code);
                if (emitter.isMember("endColor"))
                    makeOpaqueByDefault(emitter["endColor"]);
                plan.addBytes(name, source, compactJson(emitter));
            });
        }
    });
}

} // namespace pack
