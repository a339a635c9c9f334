/*
 * Runs the pack builder on small source trees in a temporary folder and compares the files it
 * makes with expected ones. The fixture writes the keys, a palette and a few picture families; a
 * test adds its own sources, calls build and reads the result back through built or table. Builds
 * within one test share their output and cache unless told otherwise, which is how rebuilding is
 * tested. Many expected values rest on the fixture's pictures, so a change to those reaches into
 * several tests.
 */
#include "base/AES.h"
#include "base/MD5.h"
#include "base/UpdateManifest.h"
#include "engine/backend/Halving.h"
#include "engine/storage/PackedPicture.h"
#include "tests/support/Folders.h"
#include "tools/pack/Builder.h"
#include "tools/pack/Sources.h"
#include "tools/pack/Template.h"

#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;
using pack::parseJson;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

constexpr auto kTableKey = "0123456789abcdef";
// The config holds the same sixteen bytes as 32 hexadecimal digits, which the builder turns back
// into characters; the two must change together.
constexpr auto kTextureKey = "AAAABBBBCCCCDDDD";

class Pack : public testing::Test {
protected:
    Pack() {
        setKeys(kTableKey);
        source("palette.json", R"({"gold": "#ffc800", "ink": "#202040"})");
        // The shape parameter picks the part to draw: without one the tile holds dot.svg, with
        // "box" it holds box.svg.
        source("pictures/parts/tile.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="{{width}}" height="8">
            {{> parts/{{shape|default dot}}.svg}}</svg>)");
        source("pictures/parts/dot.svg", R"(<circle r="{{width}}" fill="$gold"/>)");
        // Used by ui/box.png alone, so that a test can change one picture by editing this file.
        source("pictures/parts/box.svg", R"(<rect width="4" height="4"/>)");
        // Makes ui/dot.png and ui/box.png, a sheet of nine items from 11 to 19 wide (10 + n), and
        // the archive icon/c_0007, whose id 7 is padded to four digits.
        source("pictures/tiles.family.json", R"([
            {"template": "parts/tile.svg", "folder": "ui", "pictures": {"dot": {"width": 8}, "box": {"width": 8, "shape": "box"}}},
            {"template": "parts/tile.svg", "sheet": "items", "name": "item{{n}}", "range": [1, 9], "defaults": {"width": "{{= 10 + n}}"}},
            {"template": "parts/tile.svg", "folder": "icon", "archive": true, "name": "c_{{id|pad 4}}", "members": [{"id": 7, "width": 8}]}
        ])");
    }

    // The table key varies, while the texture key stays, so a second call affects encrypted tables
    // but no archives.
    void setKeys(const std::string& tableKey) {
        folder_.write("config.json",
                      R"({"textureKey": "41414141424242424343434344444444", "cipherKey": ")" + tableKey + "\"}");
    }
    void source(const std::string& name, std::string_view text) { folder_.write("resources/" + name, text); }
    [[nodiscard]] fs::path at(const std::string& name) const { return folder_.path() / name; }
    // Another output and cache give a build from scratch over the same sources.
    pack::Report build(const std::string& output = "pack", const std::string& cache = "cache") {
        return pack::build({at("resources"), at("config.json"), at(output), at(cache)});
    }
    std::string built(const std::string& name) { return pack::readFile(at("pack/Default/" + name)); }
    // Decodes with kTableKey, so it cannot read tables built after setKeys was given another key.
    Json::Value table(const std::string& name) {
        return parseJson(kx::AES(kTableKey).DataDecode(built("json/" + name + ".json")));
    }

    test::TempFolder folder_;
};

TEST_F(Pack, FillsTemplates) {
    // Shows which parameters a part sees: those passed to it and those it inherits.
    source("pictures/parts/echo.svg", "{{x}},{{fill}},{{width}}");
    const pack::Sources sources(at("resources"));
    const Json::Value parameters =
        parseJson(R"({"width": 10, "half": "{{= width / 2}}", "fill": "$gold", "part": "echo", "off": false})");
    // With half = 5, the first case is -5 + 18 % 7 = -5 + 4 = -1; in the second, sin takes
    // degrees, so 2.5 * 1 stays 2.5. Darkening by 0.5 halves each channel, c8 (200) to 64 (100).
    // Parameters passed to a part override the outer ones, hence width 11, and the rest are
    // inherited, hence width 10 in the data URI. The last case also proves that a skipped section
    // is not filled in, as the missing parameter "gone" would be an error there.
    const std::pair<const char*, const char*> cases[] = {
        {"{{= -half + 2 * (width - 1) % 7}}", "-1"},
        {"{{= max(1, width / 4) * sin(90)}}", "2.5"},
        {"{{fill|darken 0.5}} {{ink|lighten 1}} {{fill|mix $ink 1}}", "#806400 #ffffff #202040"},
        {"{{gone|default 3|pad 2}} {{width|default 3}}", "03 10"},
        {"{{> parts/{{part}}.svg x='a b' fill=$ink width={{= width + 1}}}}", "a b,#202040,11"},
        {"{{& parts/echo.svg x='<a b>'}}", "data:image/svg+xml,%3Ca%20b%3E%2C%23ffc800%2C10"},
        {"{{#width}}a{{#width}}b{{/width}}{{#off}}{{gone}}{{/off}}{{/width}}{{^off}}c{{/off}}", "abc"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(pack::Template(sources, parameters).fill(text), expected);
}

TEST_F(Pack, MakesSheetsAndArchives) {
    ASSERT_THAT(build().errors, IsEmpty());
    const Json::Value sheet = parseJson(built("items.plist"));
    EXPECT_EQ(sheet["texture"], "items.png");
    // A frame is x, y, width, height; item9 is 10 + 9 wide.
    EXPECT_EQ(sheet["frames"]["item9.png"][2], 19);
    std::set<std::pair<int, int>> pixels;
    int sheetWidth = 0;
    int sheetHeight = 0;
    // The sheet's expected size is the furthest right and bottom edge of its frames, each 8 high,
    // so spare room at those edges would fail the size check further down.
    for (const Json::Value& frame : sheet["frames"]) {
        sheetWidth = std::max(sheetWidth, frame[0].asInt() + frame[2].asInt());
        sheetHeight = std::max(sheetHeight, frame[1].asInt() + 8);
    }
    // Walks each frame column by column: pixel 19 is column 2, row 3. The set refuses a place that
    // another frame has taken.
    for (const Json::Value& frame : sheet["frames"])
        for (int pixel = 0; pixel < frame[2].asInt() * 8; ++pixel)
            ASSERT_TRUE(pixels.emplace(frame[0].asInt() + pixel / 8, frame[1].asInt() + pixel % 8).second)
                << "frames overlap";

    EXPECT_EQ(parseJson(built("icon/c_0007.plist")),
              parseJson(R"({"texture": "c_0007.pvr.ccz", "frames": {"c_0007.png": [0, 0, 8, 8]}})"));
    // Both pictures come from the same template with width 8 and the default dot, so decrypting
    // the archive must give the very bytes of the plain one.
    EXPECT_EQ(kx::AES(kTextureKey).DataDecode(built("icon/c_0007.pvr.ccz")), built("ui/dot.png"));
    // Pictures, sheets and archives alike are in the pack's own form, which the game loads without decoding a PNG.
    for (const auto& [name, width, height] :
         {std::tuple("ui/dot.png", 8, 8), std::tuple("items.png", sheetWidth, sheetHeight)}) {
        const std::string file = built(name);
        const auto size = eng::packed::packedPictureSize(file);
        ASSERT_TRUE(size) << name;
        EXPECT_EQ(std::pair(size->width, size->height), std::pair(width, height)) << name;

        // With its smaller sizes, each as the game itself would halve the one before.
        ASSERT_EQ(eng::packed::packedSmallerSizes(file), eng::packed::kMaxSmallerSizes) << name;
        // Starts at full size and is replaced by each smaller size once that is checked, so every
        // step is compared with the halving of the one before.
        eng::backend::Image larger = eng::backend::Image::unset({width, height});
        ASSERT_TRUE(eng::packed::unpackPicture(file, std::as_writable_bytes(std::span(larger.pixels))));
        for (int halvings = 1; halvings <= eng::packed::kMaxSmallerSizes; ++halvings) {
            const eng::backend::Image expected = eng::backend::halved(larger);
            eng::backend::Image smaller = eng::backend::Image::unset({expected.width, expected.height});
            ASSERT_TRUE(eng::packed::unpackPicture(file, std::as_writable_bytes(std::span(smaller.pixels)), halvings))
                << name << " at 1/" << (1 << halvings);
            // Four bytes to a pixel.
            EXPECT_EQ(std::memcmp(smaller.pixels.data(), expected.pixels.data(), expected.pixels.size() * 4), 0);
            larger = std::move(smaller);
        }
    }
}

// Follows one pack through a series of builds, where each step counts on the state the last one
// left.
TEST_F(Pack, RebuildsOnlyWhatChanged) {
    source("tables/old/level.json", "[{}]");
    source("tables/pets.json", R"([{"id": 1, "attack": 100}])");
    ASSERT_THAT(build().errors, IsEmpty());
    // Nothing changed since the build above, so no file may be touched.
    EXPECT_EQ(build().written, 0);

    // Three changes for one build: an edited part, a source that is gone and an output that was
    // deleted.
    source("pictures/parts/box.svg", R"(<rect width="5" height="5"/>)");
    fs::remove(at("resources/tables/old/level.json"));
    fs::remove(at("pack/Default/items.png"));
    const pack::Report report = build();
    // Only ui/box.png is drawn anew; the deleted sheet comes back from the cache.
    EXPECT_EQ(report.made, 1);
    // These are ui/box.png and items.png. The list of digests changes as well but is not counted.
    EXPECT_EQ(report.written, 2);
    // The folder has to go along with its last file.
    EXPECT_FALSE(fs::exists(at("pack/Default/json/old")));

    const std::string list = pack::readFile(at("pack") / kLocalDigestsName);
    PropertyList digests;
    // Rebuilds the list by hand from the files on disk, with paths relative to the pack, such as
    // Default/ui/box.png. A file left out of the list, or listed after its removal, makes the two
    // differ.
    for (const auto& entry : fs::recursive_directory_iterator(at("pack/Default")))
        if (entry.is_regular_file())
            digests[entry.path().lexically_relative(at("pack"))] = MD5::GetInstance()->GetMD5(entry.path());
    EXPECT_EQ(readPropertyList(list), digests);

    // An empty cache and output must lead to the same digests: the result depends on the sources,
    // not on earlier builds.
    build("fresh", "freshCache");
    EXPECT_EQ(pack::readFile(at("fresh") / kLocalDigestsName), list);

    setKeys("another-key-0000");
    // The pets table is the only encrypted one left, and the archive keeps its texture key.
    EXPECT_EQ(build().written, 1);
}

TEST_F(Pack, ExpandsStylesPiecesAndRepeats) {
    source("layouts/styles/text.json", R"({
        "body": {"type": "label", "fontSize": 20, "color": "$ink"},
        "big": {"style": "body", "fontSize": 40}})");
    // The null default of "name" does two things when the caller gives no name: the member key is
    // dropped, and the child with the "if" disappears.
    source("layouts/pieces/box.json", R"({"box": {
        "params": {"title": "", "width": 100, "name": null}, "tag": 1, "z": 1,
        "children": [{"style": "big", "member": "{{name}}", "text": "{{title}}", "at": ["{{= width / 8}}", 0]}, {"if": "{{name}}"}]}})");
    // The caller's tag 5 replaces the piece's 1, its z of 1 stays, and the caller's children
    // follow the piece's own. Of several styles the later wins, so the font size is 20, not 40.
    // Copies count from n = 1 and each moves by the step: the second lies at 0.5 + 10, 1.5 - 1.
    source("layouts/out/screen.json", R"({"children": [
        {"piece": "box", "title": "Hi", "tag": 5, "children": [{"style": ["big", "body"], "color": "$gold"}]},
        {"member": "slot{{n}}", "tag": "{{n}}", "at": [0.5, 1.5], "repeat": {"count": 2, "step": [10, -1]}}]})");
    ASSERT_THAT(build().errors, IsEmpty());
    // Compares whole trees, so a leftover "style", "piece" or "repeat" key would fail too.
    EXPECT_EQ(parseJson(built("ccb/out/screen.ccbi")), parseJson(R"({"children": [
        {"tag": 5, "z": 1, "children": [
            {"type": "label", "fontSize": 40, "color": "#202040", "text": "Hi", "at": [12.5, 0]},
            {"type": "label", "fontSize": 20, "color": "#ffc800"}]},
        {"member": "slot1", "tag": 1, "at": [0.5, 1.5]},
        {"member": "slot2", "tag": 2, "at": [10.5, 0.5]}]})"));
}

TEST_F(Pack, BuildsEachLayoutOfAFamilyIntoItsFolder) {
    // The parameter is filled in before the colour is looked up: "gold" becomes "$gold" and then
    // #ffc800.
    source("layouts/pieces/spark.json", R"({"spark": {"params": {"tint": ""}, "color": "${{tint}}"}})");
    // Each key names a layout, which lands in the folder of the family's file, not under the name
    // sparks.
    source("layouts/skill/sparks.family.json",
           R"({"bright": {"piece": "spark", "tint": "gold"}, "dim": {"piece": "spark", "tint": "ink"}})");
    ASSERT_THAT(build().errors, IsEmpty());
    EXPECT_EQ(parseJson(built("ccb/skill/bright.ccbi")), parseJson(R"({"color": "#ffc800"})"));
    EXPECT_EQ(parseJson(built("ccb/skill/dim.ccbi")), parseJson(R"({"color": "#202040"})"));
}

TEST_F(Pack, GathersTextsInEveryLanguage) {
    // A cell written as an object with "text" is gathered for translation, and the built table
    // holds the title of its row in the language table instead.
    source("tables/pets.json", R"([{"id": 9, "name": {"text": "Emberling"}}])");
    source("texts/a.json",
           R"({"chinese": {"bag": {"English": "Bag", "French": "Sac"}}, "labels": {"label_lv": "Lv"}})");
    source("texts/b.json", R"({"panel": {"bag": "Tap a pet."}, "titles": {"guide": "$pull"}})");
    ASSERT_THAT(build().errors, IsEmpty());

    // French texts by title. The rows are keyed "1", "2" and so on without a gap, so their number
    // is enough to visit them all.
    std::map<std::string, std::string> french;
    const Json::Value rows = table("language");
    for (unsigned number = 1; number <= rows.size(); ++number)
        french[rows[std::to_string(number)]["title"].asString()] = rows[std::to_string(number)]["French"].asString();
    EXPECT_EQ(french[table("chinese")["chinese"]["bag"].asString()], "Sac");
    // A text given as a plain string serves for every language, here French. This "bag" must also
    // stay apart from the one in the chinese section.
    EXPECT_EQ(french[table("panel_dec")["dec"]["bag"].asString()], "Tap a pet.");
    EXPECT_EQ(french[table("pets")["1"]["name"].asString()], "Emberling");
    // Entries under titles keep their own name as the title, and a text that begins with a dollar
    // sign is not taken for a colour.
    EXPECT_EQ(french["guide"], "$pull");
    EXPECT_EQ(table("ccbLanguage")["label_lv"]["French"], "Lv");
    EXPECT_EQ(built("languages.txt"), "English\nFrench\n");
}

TEST_F(Pack, DerivesOneEmitterFromAnother) {
    // The emitter refers to one in a file that sorts after its own, so order must not matter. Its
    // own rate wins, the image and colours are inherited, and the colour gains an opaque alpha.
    source("particles/a.json", R"({"a.plist": {"like": "b.plist", "rate": 2}})");
    source("particles/b.json", R"({"b.plist": {"image": "ui/dot.png", "rate": 1, "colors": ["$gold"]}})");
    ASSERT_THAT(build().errors, IsEmpty());
    EXPECT_EQ(parseJson(built("a.plist")), parseJson(R"({"image": "ui/dot.png", "rate": 2, "colors": ["#ffc800ff"]})"));
}

TEST_F(Pack, RefusesATableRowThatLacksItsPictures) {
    source("tables/monster.json", R"([{"id": 5, "icon": "e_0009"}, {"id": 6, "icon": "e_0010"}])");
    // A wave with 0 has no boss. Stage 1 has only wave 501 and so finds none; stage 2 goes on to
    // 502, whose boss 5 is a known monster, and passes.
    source("tables/tb_mconfig.json", R"([{"id": "501", "vic_conditions": 0}, {"id": "502", "vic_conditions": 5}])");
    source("tables/tb_zhanyi.json", R"([{"id": 1, "mconfig_0": 501}, {"id": 2, "mconfig_0": 501, "mconfig_1": 502}])");
    source("tables/tb_zhangjie.json", R"([{"id": 7}])");
    // One error per table, which joins the faults of all its rows; a bad table does not keep the
    // others from being checked.
    EXPECT_THAT(build().errors,
                UnorderedElementsAre("tables/monster.json: id 5 lacks ccbResources/ball/e_0009; id 6 lacks "
                                     "ccbResources/ball/e_0010",
                                     "tables/tb_zhangjie.json: id 7 lacks maps/land_7.png, maps/sky_7.png",
                                     "tables/tb_zhanyi.json: id 1 lacks a boss, whose picture stands for it"));

    // Now wave 501 has boss 6, which both stages meet first.
    source("tables/tb_mconfig.json", R"([{"id": "501", "vic_conditions": 6}, {"id": "502", "vic_conditions": 5}])");
    // The range 9 to 10 padded to four digits gives exactly e_0009 and e_0010, and the second
    // family the two missing maps.
    source("pictures/more.family.json", R"([
        {"template": "parts/tile.svg", "folder": "ccbResources/ball", "archive": true, "name": "e_{{n|pad 4}}", "range": [9, 10],
         "defaults": {"width": 8}},
        {"template": "parts/tile.svg", "folder": "maps", "pictures": {"land_7": {"width": 8}, "sky_7": {"width": 8}}}
    ])");
    EXPECT_THAT(build().errors, IsEmpty());
}

TEST_F(Pack, NamesTheFileAndTheReasonOfABadSource) {
    // This text and the looping piece stay for all cases. The piece causes no error until a layout
    // uses it, or the other cases would report two.
    source("texts/a.json", R"({"chinese": {"ok": "OK"}})");
    source("layouts/pieces/loop.json", R"({"loop": {"children": [{"piece": "loop"}]}})");
    // Source file, its content and a part of the expected reason. Some cases lean on other
    // sources: ui/dot is already made by the fixture, and c_0007.png exists but not in the items
    // sheet. In the last shape the corner at 1, 2 dents the outline inwards.
    const std::tuple<std::string, const char*, const char*> cases[] = {
        {"pictures/x.svg", "<svg", "XML"},
        {"pictures/x.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"/>)", "width and a height"},
        {"pictures/x.svg", "{{size}}", "no parameter size"},
        {"pictures/x.svg", "{{> x.svg}}", "refers to itself"},
        {"pictures/x.family.json", R"({"template": "parts/tile.svg", "pictures": {"../x": {"width": 1}}})",
         "inside the pack"},
        {"pictures/x.family.json", R"({"template": "parts/tile.svg", "pictures": {"ui/dot": {"width": 1}}})",
         "already made"},
        {"layouts/x.json", R"({"children": [{"type": "blob"}]})", "unknown type"},
        {"layouts/x.json", R"({"children": [{"text": "no label"}]})", "unknown key \"text\""},
        {"layouts/x.json", R"({"at": [1]})", "at must be 2 numbers"},
        {"layouts/x.json", R"({"style": "fancy"})", "unknown style"},
        {"layouts/x.json", R"({"piece": "loop"})", "holds itself"},
        {"layouts/x.json", R"({"color": "$mauve"})", "no colour $mauve"},
        {"layouts/x.json", R"({"type": "button", "image": "ui/dot.png", "pressed": "ui/no.png"})",
         "no picture ui/no.png"},
        {"layouts/x.json", R"({"type": "sprite", "sheet": "items.plist", "image": "c_0007.png"})", "no frame"},
        {"layouts/x.json", R"({"type": "particles", "file": "no.plist"})", "no particles"},
        {"layouts/x.json", R"({"type": "layout", "file": "ccb/no.ccbi"})", "no layout"},
        {"layouts/x.json", R"({"autoplay": "in"})", "no timeline"},
        {"layouts/x.json", R"({"timelines": {"in": {"duration": 1, "tracks": {"pet": {}}}}})",
         "no node is named \"pet\""},
        {"layouts/x.json", R"({"timelines": {"in": {"duration": 1, "tracks": {"root": {"scale": [[1, 1], [0, 2]]}}}}})",
         "order of time"},
        {"tables/x.json", R"({"1": {}, "1": {}})", "Duplicate key"},
        {"texts/x.json", R"({"chinese": {"ok": "Fine"}})", "already defined in texts/a.json"},
        {"particles/x.json", R"({"x.plist": {"like": "x.plist"}})", "circle"},
        {"shapes/x.json", R"({"dart": {"fixtures": [{"polygon": [[0, 0], [4, 2], [0, 4], [1, 2]]}]}})", "convex"},
    };
    for (const auto& [file, text, reason] : cases) {
        source(file, text);
        // Exactly one error, which starts with the source's own name; a follow-on error would fail
        // the case.
        EXPECT_THAT(build().errors, ElementsAre(AllOf(StartsWith(file + ": "), HasSubstr(reason))));
        // Otherwise the next case, under another name, would report this error as well.
        fs::remove(at("resources/" + file));
    }
}

} // namespace
