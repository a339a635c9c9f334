/*
 * Plans the pack's pictures from SVG files and from families, which fill one SVG template with
 * many sets of parameters. Each picture becomes an ingredient that is drawn later, and ends as a
 * PNG of its own, as an enciphered archive with a frame list, or as a frame of a shared sheet.
 * Sheet frames are only collected while the families are read, and the sheets are planned last.
 */
#include "tools/pack/Drawing.h"
#include "tools/pack/Schema.h"
#include "tools/pack/Stages.h"
#include "tools/pack/Template.h"

namespace pack {
namespace {

using namespace schema;

// "members" is either the list itself or the path of a JSON file that holds it.
const Fields kFamilyFields = {
    {"template", text()},   {"folder", text()}, {"defaults", object()},
    {"pictures", object()}, {"name", text()},   {"members", either(listOf(object()), text())},
    {"range", numbers(2)},  {"sheet", text()},  {"archive", flag()},
};

/// Names the form of the pictures' files, so that a change of it rebuilds them.
constexpr std::string_view kPictureForm = "packed picture 5";

// Wraps one drawn picture as a file of the pack. addArchive builds on the result by extending its
// recipe and its assembler.
Product pictureFile(const std::string& source, const Ingredient& picture) {
    return {source, {picture}, std::string(kPictureForm), [](const auto& pngs) { return packedPicture(pngs[0]); }};
}

std::string fileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// Carries the state of one planning run. It keeps references to the sources, keys and plan, so it
// must not outlive them; the functions that it puts into the plan capture copies instead.
class PicturePlanner {
public:
    PicturePlanner(const Sources& sources, const Keys& keys, Plan& plan)
        : sources_(sources), keys_(keys), plan_(plan) {}

    void run() {
        // SVG files in parts/ get no file of their own. The others keep their folders:
        // "pictures/ui/ok.svg" becomes "ui/ok.png".
        plan_.forEach(sources_.list("pictures/", ".svg"), [&](const std::string& source) {
            if (!source.starts_with("pictures/parts/"))
                plan_.add(stem(source, "pictures/", ".svg") + ".png", pictureFile(source, drawing(source, source, {})));
        });
        // A family file holds one family or a list of them.
        plan_.forEach(sources_.list("pictures/", ".family.json"), [&](const std::string& source) {
            const Json::Value file = sources_.json(source);
            if (!file.isArray())
                return addFamily(source, file);
            for (const Json::Value& family : file)
                addFamily(source, family);
        });
        // Has to follow the families, since several of them, even from different files, may add
        // frames to one sheet.
        for (const auto& [name, frames] : sheets_)
            addSheet(name, frames);
    }

private:
    using Frames = std::map<std::string, Ingredient>;

    /// Keyed by the finished SVG, so a change redraws exactly the pictures that it alters.
    [[nodiscard]] Ingredient drawing(const std::string& blame, const std::string& file,
                                     const Json::Value& parameters) const {
        // Parameters are filled in before colours are looked up, so a parameter may itself supply
        // a "$name" colour.
        std::string svg = Template(sources_, parameters).fill(sources_.text(file));
        // Replaces double-quoted attribute values that begin with "$". In fill="$gold", `at` moves
        // on to the "$" and the length reaches to the closing quote, so only $gold is exchanged.
        for (auto at = svg.find("=\"$"); at != std::string::npos; at = svg.find("=\"$", at)) {
            at += 2;
            const auto length = svg.find('"', at) - at;
            svg.replace(at, length, sources_.colour(svg.substr(at, length)));
        }
        // The renderer's version is part of the key, so a new renderer redraws everything. The
        // lambda owns its copy of the SVG because it runs after this call has returned.
        return {blame, digestOf(renderer_ + svg), [svg] { return drawSvg(svg); }};
    }

    // Gathers the parameter sets of a family: first the listed members or those of the named file,
    // then one for each number of the range. A family with neither gives a null value, over which
    // the caller's loop does nothing.
    [[nodiscard]] Json::Value membersOf(const std::string& source, const Json::Value& family) const {
        Json::Value members = family["members"];
        if (members.isString()) {
            // The path is relative to the family's folder. It is normalised because the sources
            // are keyed by plain paths: "../data/x.json" seen from "pictures/ui/" must become
            // "pictures/data/x.json".
            const auto file = (std::filesystem::path(source).parent_path() / members.asString()).lexically_normal();
            members = within(file.string(), [&] { return sources_.json(file.generic_string()); });
            check(file.string(), members, listOf(object()));
        }
        // Both ends are included: [1, 3] appends members with n = 1, 2 and 3. A range whose end is
        // below its start adds none.
        if (const Json::Value& range = family["range"]; !range.isNull())
            for (int n = range[0].asInt(); n <= range[1].asInt(); ++n)
                members.append(Json::objectValue)["n"] = n;
        return members;
    }

    // Adds the pictures that are named one by one and then those made from members; a family may
    // have both. In either case the picture's own parameters win over the defaults.
    void addFamily(const std::string& source, const Json::Value& family) {
        check(family, kFamilyFields, {"template"});
        require(family.isMember("pictures") || family.isMember("name"), "a family needs \"pictures\" or \"name\"");
        for (const std::string& name : family["pictures"].getMemberNames())
            addPicture(source, family, name, merged(family["defaults"], family["pictures"][name]));
        for (const Json::Value& member : membersOf(source, family)) {
            require(family.isMember("name"), "a family with members needs a \"name\"");
            const Json::Value parameters = merged(family["defaults"], member);
            // The name is a template too, so that each member can get a name of its own.
            addPicture(source, family, Template(sources_, parameters).fill(family["name"].asString()), parameters);
        }
    }

    void addPicture(const std::string& source, const Json::Value& family, const std::string& name,
                    const Json::Value& parameters) {
        // Settings are filled per picture, so one family can spread its pictures over several
        // folders or sheets.
        const auto setting = [&](const char* key) {
            return Template(sources_, parameters).fill(family[key].asString());
        };
        const Ingredient picture =
            within(name, [&] { return drawing(source + ": " + name, "pictures/" + setting("template"), parameters); });
        const std::string path = (std::filesystem::path(setting("folder")) / name).generic_string();
        // A sheet takes precedence: "folder" and "archive" have no effect on a picture that goes
        // into one.
        if (family.isMember("sheet")) {
            // Comes before the frame is stored, because it throws at a repeated name, which would
            // otherwise replace the earlier picture.
            plan_.addFrame(setting("sheet") + ".plist", name + ".png");
            sheets_[setting("sheet")][name + ".png"] = picture;
        } else if (family["archive"].asBool()) {
            addArchive(path, picture);
        } else {
            plan_.add(path + ".png", pictureFile(source, picture));
        }
    }

    // Plans two files for one picture: the packed texture passed through the cipher, and a frame
    // list with a single frame. For "ui/hero" these are "ui/hero.pvr.ccz" and "ui/hero.plist",
    // with the frame "hero.png".
    void addArchive(const std::string& path, const Ingredient& picture) {
        const kx::AES cipher = keys_.texture;
        // What the cipher makes of a block stands for its key.
        const std::string recipe = cipher.DataEncode(std::string(kx::AES::kKeySize, '\0'));
        Product archive = pictureFile(picture.source, picture);
        // Appended to the picture form, so that a change of either is a change of the recipe.
        archive.recipe += recipe;
        // The capture copies the old assembler before the assignment replaces it, so the new one
        // packs first and then enciphers.
        archive.assemble = [cipher, pack = archive.assemble](const auto& pngs) {
            return cipher.DataEncode(pack(pngs));
        };
        plan_.add(path + ".pvr.ccz", std::move(archive));
        const std::string frame = fileName(path) + ".png";
        plan_.addFrame(path + ".plist", frame);
        addFrameList(path, ".pvr.ccz", {{frame, picture}});
    }

    void addSheet(const std::string& path, const Frames& frames) {
        // The reference stays valid during the next add, since inserting into a std::map moves no
        // other element.
        const Product& list = addFrameList(path, ".png", frames);
        within(list.source, [&] {
            // Takes the list's ingredients in the same order, so that the texture and the places
            // in the list are worked out from the same pictures.
            plan_.add(path + ".png", {list.source, list.ingredients, fmt::format("sheet {}", kPictureForm),
                                      [](const auto& pngs) { return packedPicture(drawSheet(pngs)); }});
        });
    }

    // Plans the JSON that tells where each frame lies in its texture, and returns the product as
    // the plan holds it. `frames` must not be empty, because the first frame supplies the source
    // to blame; both callers ensure that.
    const Product& addFrameList(const std::string& path, const std::string& textureEnding, const Frames& frames) {
        Product list{frames.begin()->second.source};
        std::vector<std::string> names;
        for (const auto& [name, picture] : frames) {
            names.push_back(name);
            list.ingredients.push_back(picture);
        }
        const std::string texture = fileName(path) + textureEnding;
        // The names belong in the recipe: renaming a frame alters the list but none of the
        // drawings.
        list.recipe = fmt::format("{} {}", texture, fmt::join(names, " "));
        list.assemble = [texture, names](const auto& pngs) {
            Json::Value sheet;
            sheet["texture"] = texture;
            // Names and ingredients were filled side by side, so this relies on arrangeSheet
            // returning one frame per picture, in the order given.
            auto name = names.begin();
            for (const Frame& frame : arrangeSheet(pngs)) {
                // A frame is written as [x, y, width, height].
                Json::Value& place = sheet["frames"][*name++];
                for (const int value : {frame.x, frame.y, frame.width, frame.height})
                    place.append(value);
            }
            return compactJson(sheet);
        };
        plan_.add(path + ".plist", std::move(list));
        // The local list has been moved from, so the stored one is looked up.
        return plan_.products().at(path + ".plist");
    }

    const Sources& sources_;
    const Keys& keys_;
    Plan& plan_;
    const std::string renderer_ = rendererVersion();
    // By the sheet's path without its ending. Frames are sorted by name, so the order in which
    // families are read does not alter a sheet.
    std::map<std::string, Frames> sheets_;
};

} // namespace

void planPictures(const Sources& sources, const Keys& keys, Plan& plan) {
    PicturePlanner(sources, keys, plan).run();
}

} // namespace pack
