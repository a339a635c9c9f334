/*
 * Collects the files of the pack and the frames of its sheets, and refuses names that clash.
 * Errors thrown while a source is handled end up in a list instead of stopping the run.
 */
#include "tools/pack/Plan.h"

#include "base/MD5.h"
#include "base/UpdateManifest.h"

#include <filesystem>

namespace pack {

// NOLINTNEXTLINE(performance-unnecessary-value-param): try_emplace moves from it
void Plan::add(const std::string& name, Product product) {
    const std::filesystem::path path(name);
    // "a/../b.png" and "a//b.png" are refused because they differ from their normal form, so one
    // file cannot enter under two spellings.
    require(isSafeResourceName(name) && path.has_filename() && path.lexically_normal().generic_string() == name,
            "\"{}\" is not a plain path inside the pack", name);
    const auto [place, added] = products_.try_emplace(name, std::move(product));
    require(added, "{} is already made by {}", name, place->second.source);
}

void Plan::addBytes(const std::string& name, const std::string& source, const std::string& bytes) {
    // With no ingredients to depend on, the file has the digest of its bytes as its recipe.
    add(name, {source, {}, digestOf(bytes), [bytes](const auto&) { return bytes; }});
}

void Plan::addFrame(const std::string& sheet, const std::string& frame) {
    // A frame name may occur in several sheets, but once in each.
    require(sheetsByFrame_[frame].insert(sheet).second, "{} already has a frame {}", sheet, frame);
}

bool Plan::hasFrame(const std::string& sheet, const std::string& frame) const {
    return hasFrameInAnySheet(frame) && sheetsByFrame_.at(frame).contains(sheet);
}

bool Plan::hasFrameInAnySheet(const std::string& frame) const {
    return sheetsByFrame_.contains(frame);
}

void Plan::forEach(const std::vector<std::string>& sources, const std::function<void(const std::string&)>& work) {
    for (const std::string& source : sources) {
        try {
            work(source);
        } catch (const std::exception& error) {
            // Whatever the source added before it threw stays in the plan.
            errors_.push_back(fmt::format("{}: {}", source, error.what()));
        }
    }
}

std::string digestOf(std::string_view bytes) {
    return MD5::GetInstance()->DataEncode(bytes);
}

} // namespace pack
