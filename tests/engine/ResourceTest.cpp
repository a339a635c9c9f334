/*
 * Tests what the engine loads and stores: files and search paths, preferences, pictures and
 * sheets, particles, physics shapes and text labels. Most tests write small files into `pack`, use
 * them through the engine's shared objects and compare the outcome with `takeProblems`.
 * `startStage` stands for a restart, and `step`, `wait` and `draw` move time and rendering on,
 * since some faults show only when a picture is drawn.
 */
#include "base/AES.h"
#include "engine/effects/Particles.h"
#include "engine/physics/Shapes.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/storage/PackedPicture.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Label.h"
#include "tests/engine/Stage.h"

#include <box2d/box2d.h>

using namespace eng;

namespace {

using Resources = Stage;
using Labels = Stage;

} // namespace

TEST_F(Resources, SearchPathsGoInOrderAndNoNameLeavesThem) {
    pack.write("Default/a.txt", "packaged");
    pack.write("secret", "top");
    // The folder `new` does not exist yet, so the write has to create it; its permissions are
    // checked below.
    ASSERT_TRUE(writeFileAtomically(dataFolder() / "new/a.txt", "downloaded"));
    EXPECT_EQ(files().read("a.txt"), "packaged");
    // The first path that has the file wins, and absolute and pack-relative paths can be mixed.
    files().setSearchPaths({dataFolder() / "new", "Default"});
    EXPECT_EQ(files().read("a.txt"), "downloaded");
    // The file "secret" does exist, so an empty result shows that the name was refused, both with
    // ".." and as an absolute path.
    EXPECT_EQ(files().read("../secret"), std::nullopt);
    EXPECT_EQ(files().read((pack.path() / "secret").string()), std::nullopt);
    EXPECT_EQ(std::filesystem::status(dataFolder() / "new").permissions(), std::filesystem::perms::owner_all);
    // Its parent is a file, so no folder can be made there; the failure is returned.
    EXPECT_FALSE(writeFileAtomically(dataFolder() / "new/a.txt/below a file", "x"));
}

TEST_F(Resources, SettingsSurviveARestartAndADamagedStoreStartsEmpty) {
    // The quote and the non-ASCII letter check that text is escaped when stored.
    preferences().setString("name", "小\"明");
    preferences().setInt("sortIndex", -3);
    startStage();
    EXPECT_EQ(preferences().getString("name"), "小\"明");
    EXPECT_EQ(preferences().getInt("sortIndex"), -3);
    EXPECT_EQ(preferences().getInt("absent", 7), 7);

    // JSON cut off in the middle: the store must come up empty and fall back to the caller's
    // default.
    writeFileAtomically(dataFolder() / "settings.json", "{\"name\": ");
    startStage();
    EXPECT_EQ(preferences().getString("name", "none"), "none");
}

TEST_F(Resources, AnArchiveOpensWithItsKeyAndItsFramesOutlastAPurge) {
    addPicture("plain.png", {64, 32});
    pack.write("pets/cat.pvr.ccz", kx::AES("0123456789abcdef").DataEncode(*files().read("plain.png")));
    pack.write("pets/cat.plist", R"({"texture": "cat.pvr.ccz", "frames": {"cat.png": [0, 0, 40, 30]}})");
    // Adding the sheet works without the key, because its texture is opened only when a frame is
    // wanted.
    ASSERT_TRUE(pictures().addSheet("pets/cat.plist"));
    EXPECT_FALSE(Sprite::create("cat.png")->hasPicture());
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("pets/cat.pvr.ccz")));

    // The same sixteen characters as the key above, four to a word with the first in the highest
    // byte: '0' is 0x30. The earlier failure must not stick once the key is set.
    pictures().setArchiveKey({0x30313233, 0x34353637, 0x38396162, 0x63646566});
    scene()->addChild(Sprite::create("plain.png"));
    Sprite::create("cat.png");
    // Ends the tick that kept the cat sprite alive, so the purge can drop its texture. The plain
    // one is in the scene and remains, hence a count of 1.
    step();
    pictures().dropUnused();
    EXPECT_EQ(pictures().textureCount(), 1);
    // The frame's name and size survived the purge, and its texture is read again on demand.
    EXPECT_EQ(Sprite::create("cat.png")->size(), Size(40, 30));
}

TEST_F(Resources, APackPictureIsReadOnceUntilAnUpdateButAPngAnew) {
    const auto packed = [](int width) {
        return packed::packPicture({width, 2},
                                   std::vector<std::uint32_t>(static_cast<std::size_t>(width) * 2, 0xFF0000FF));
    };
    const auto widthAfterADrop = [](const std::string& name) {
        // Drops the unused texture first, so that `get` has to go back to its source.
        pictures().dropUnused();
        return pictures().get(name).size().width;
    };
    pack.write("kept.png", packed(4));
    addPicture("screenshot.png", {6, 2});
    EXPECT_EQ(widthAfterADrop("kept.png"), 4);
    EXPECT_EQ(widthAfterADrop("screenshot.png"), 6);

    pack.write("kept.png", packed(5));
    addPicture("screenshot.png", {7, 2});
    // The file on disk is already 5 wide, but the packed bytes read earlier are still used until
    // `forgetFiles`. The PNG shows its new width at once.
    EXPECT_EQ(widthAfterADrop("kept.png"), 4);
    EXPECT_EQ(widthAfterADrop("screenshot.png"), 7);
    pictures().forgetFiles();
    EXPECT_EQ(widthAfterADrop("kept.png"), 5);
}

TEST_F(Resources, WhatIsMissingOrDamagedIsNamedOnceAndEmpty) {
    pack.write("torn.png", "\x89PNG and no more");
    std::string cut = packed::packPicture({4, 4}, std::vector<std::uint32_t>(16, 0xFF0000FF));
    pack.write("cut.png", cut.substr(0, cut.size() - 1));
    pack.write("torn.plist", R"({"frames": {"a": "b"}, "rate": [], "shape": {"fixtures": [{"box": [0, 0, 0, 0]}]}})");
    for (const std::string name : {"torn.png", "absent.png"}) {
        EXPECT_EQ(scene()->addChild(Sprite::create(name))->size(), Size());
        // Asking a second time must not add a second report.
        Sprite::create(name);
        EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(name)));
    }
    // A picture of the pack states its size, and is found damaged when it is first drawn; one that claims more pixels
    // than its data can hold is refused with that.
    std::string huge = packed::packPicture({1, 1}, std::vector<std::uint32_t>{0xFF0000FF});
    // Overwrites width and height with 8192 each. The length is given explicitly because the
    // literal contains zero bytes.
    huge.replace(8, 8, std::string("\0\x20\0\0\0\x20\0\0", 8));
    pack.write("huge.png", huge);
    scene()->addChild(Sprite::create("cut.png"));
    EXPECT_EQ(scene()->addChild(Sprite::create("huge.png"))->size(), Size(8192, 8192));
    draw();
    // The second draw must not repeat the reports of the first.
    draw();
    EXPECT_THAT(takeProblems(),
                testing::UnorderedElementsAre(
                    testing::AllOf(HasSubstr("cut.png"), HasSubstr("its pixels are damaged")),
                    testing::AllOf(HasSubstr("huge.png"), HasSubstr("8192x8192 pixels, more than its 5 bytes"))));
    EXPECT_FALSE(pictures().addSheet("torn.plist"));
    EXPECT_FALSE(shapes().addFile("torn.plist"));
    const Weak<Particles> particles = scene()->addChild(Particles::createOneShot("torn.plist"));
    // An effect whose file is broken still has to remove itself from the scene.
    step(2);
    draw();
    EXPECT_FALSE(particles);
    EXPECT_THAT(takeProblems(), testing::AllOf(testing::Not(IsEmpty()), testing::Each(HasSubstr("torn.plist"))));
}

TEST_F(Resources, ParticlesComeAtTheirRateAndThenRemoveThemselves) {
    addPicture("dot.png", {8, 8});
    pack.write("puff", R"({"image": "dot.png", "duration": 0.5, "rate": 20, "burst": 5, "life": 1})");
    const Weak<Particles> puff = scene()->addChild(Particles::createOneShot("puff"));
    wait(0.9);
    // Half a second at 20 a second gives 10, plus the burst of 5. None has reached its life of 1
    // yet, and the margin allows for tick rounding.
    EXPECT_NEAR(puff->count(), 15, 1);
    // Now at 1.6, past the 1.5 at which the last particle, born at 0.5, ends.
    wait(0.7);
    EXPECT_FALSE(puff);
}

TEST_F(Resources, ShapesBecomeFixturesInMetres) {
    pack.write("shapes", R"({"ball": {"anchor": [0.5, 0.25], "fixtures": [
        {"circle": [0, 12, 60], "restitution": 1, "category": 2, "mask": 319}, {"box": [120, 0, 60, 60], "sensor": true}]}})");
    ASSERT_TRUE(shapes().addFile("shapes"));
    b2World world({0, 0});
    const b2BodyDef definition;
    b2Body* body = world.CreateBody(&definition);
    // 120 units make a metre. The circle is centred at (0, 0.1) with radius 0.5, so it spans y
    // from -0.4 to 0.6; the box is centred at x 1 and spans 0.75 to 1.25.
    shapes().addFixtures(*body, "ball", 120);

    // Box2D lists the newest fixture first, so the box, added second, comes before the circle.
    const b2Fixture* box = body->GetFixtureList();
    const b2Fixture* circle = box->GetNext();
    EXPECT_TRUE(box->IsSensor() && box->TestPoint({1.2F, 0.2F}) && !box->TestPoint({1.3F, 0}));
    EXPECT_TRUE(circle->TestPoint({0, 0.55F}) && !circle->TestPoint({0, -0.45F}));
    EXPECT_EQ(circle->GetFilterData().maskBits, 319);
    EXPECT_EQ(shapes().anchor("ball"), Vec2(0.5F, 0.25F));
}

TEST_F(Labels, WrapAtSpacesBetweenIdeographsAndInsideLongWords) {
    const auto wrapped = [](const std::string& text, const std::string& widestLine) {
        // Measures in a font that does not exist, which must fall back to the same one that an
        // empty name gives, or the widths would not match.
        const float width = Label::create(widestLine, 20, "No Such Font")->width();
        return Label::create(text, {.font = {"", 20}, .box = {width + 1, 0}})->lines();
    };
    // Room for "one two t" is not enough for "one two three", so the line breaks at the space. The
    // empty line of the text is kept.
    EXPECT_THAT(wrapped("one two three\n\nfour", "one two t"), ElementsAre("one two", "three", "", "four"));
    EXPECT_THAT(wrapped("你好世界啊", "你好"), ElementsAre("你好", "世界", "啊"));
    EXPECT_THAT(wrapped("mmmmm", "mm"), ElementsAre("mm", "mm", "m"));
    // Hardly any width at all still puts one letter on a line, so wrapping makes progress and
    // ends.
    EXPECT_THAT(wrapped("mm", ""), ElementsAre("m", "m"));
}

TEST_F(Labels, NeverLeaveTheRoomTheyAreGiven) {
    // A word without a break, then bytes that are not valid UTF-8, then a "%s" that must be
    // treated as plain text.
    const std::string endless = std::string(3000, 'w') + " \xff\xe4\xb8 %s";
    auto* boxed = scene()->addChild(Label::create(endless, {.font = {"", 30}, .box = {200, 72}}));
    auto* line = scene()->addChild(Label::create(endless, {.font = {"", 30}, .maxWidth = 150}));
    auto* snug = Label::create("A little too long", {.font = {"", 30}, .maxWidth = 180});
    draw();
    // A box cuts the text after the lines that fit and marks the cut with an ellipsis.
    EXPECT_THAT(boxed->lines(), ElementsAre(testing::_, testing::_, testing::EndsWith("…")));
    EXPECT_LE(line->width(), 150);
    EXPECT_LE(snug->width(), 180);
    // Slightly too long a text keeps all its words and is made to fit the width instead of being
    // cut.
    EXPECT_THAT(snug->lines(), ElementsAre("A little too long"));
}
