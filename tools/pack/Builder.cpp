/*
 * Builds in two halves: the stages fill one Plan from the sources, and writePack, the only call
 * given the output path, runs once that plan holds no errors. Exceptions end up in the report as
 * its single error.
 */
#include "tools/pack/Builder.h"

#include "tools/pack/Output.h"
#include "tools/pack/Stages.h"

namespace pack {
namespace {

constexpr std::size_t kTextureKeyDigits = 32;

Keys readKeys(const std::filesystem::path& config) {
    return within(config.string(), [&] {
        const Json::Value settings = parseJson(readFile(config));
        const std::string digits = settings["textureKey"].asString();
        require(digits.size() == kTextureKeyDigits && isHexadecimal(digits),
                "textureKey must be 32 hexadecimal digits");
        std::string textureKey;
        // Two digits make one byte, so 32 digits give a key of 16: "41" becomes 0x41.
        for (std::size_t at = 0; at < digits.size(); at += 2)
            textureKey += static_cast<char>(std::stoi(digits.substr(at, 2), nullptr, 16));
        return Keys{kx::AES(settings["cipherKey"].asString()), kx::AES(textureKey)};
    });
}

} // namespace

Report build(const Paths& paths) {
    try {
        const Sources sources(paths.resources);
        const Keys keys = readKeys(paths.config);
        Plan plan;
        planPictures(sources, keys, plan);
        planSounds(sources, plan);
        planParticles(sources, plan);
        planLayouts(sources, plan);
        planShapes(sources, plan);
        planTablesAndTexts(sources, keys, plan);
        // Has to follow the stages, as it looks up in the plan the pictures and layouts that they
        // add.
        checkCatalogue(sources, plan);
        if (!plan.errors().empty())
            return {plan.errors()};
        return writePack(plan, paths);
    } catch (const std::exception& error) {
        return {{error.what()}};
    }
}

} // namespace pack
