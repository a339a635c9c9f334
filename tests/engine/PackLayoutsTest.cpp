/*
 * Loads the layouts found in the real pack, draws them and plays each of their timelines to the
 * end, expecting no problem to be reported. `layouts` gathers the file names, and `playThrough`
 * handles one timeline of a layout that is already in the scene.
 */
#include "base/Settings.h"
#include "engine/core/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Timelines.h"
#include "engine/render/Pictures.h"
#include "engine/storage/JsonFile.h"
#include "tests/support/Driver.h"

#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;

class PackLayouts : public testing::Test, public test::Driver {
protected:
    static std::vector<std::string> layouts() {
        const fs::path pack = test::packFolder() / "Default";
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(pack / "ccb"))
            if (entry.path().extension() == ".ccbi")
                files.push_back(entry.path().lexically_relative(pack).generic_string());
        return files;
    }

    /// Draws it half way, when most of an effect is showing.
    void playThrough(eng::Node& layout, const std::string& timeline) {
        SCOPED_TRACE(timeline);
        const double half = layout.timelines()->duration(timeline) / 2;
        bool ended = false;
        layout.play(timeline, [&ended] { ended = true; });
        wait(half);
        draw();
        // The limit is the remaining half plus a second of slack, so a timeline that does not end
        // fails the test instead of hanging it.
        stepUntil([&ended] { return ended; }, "the end of " + timeline, half + 1);
    }
};

TEST_F(PackLayouts, AllLoadAndEveryTimelinePlaysToItsEnd) {
    // Few pixels, since nobody looks at them.
    startStage({.pixels = {160, 240}});
    eng::pictures().setArchiveKey(loadSettings().textureKeyWords());
    const auto files = layouts();
    // With no files the loop below would pass without having checked anything.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        eng::Node* layout = eng::LayoutReader().read(file);
        ASSERT_TRUE(layout);
        scene()->addChild(layout);
        draw();
        // The files hold JSON despite their extension, so the timeline names can be read straight
        // from them. A layout without timelines yields an empty list.
        const Json::Value description = eng::json::load(file).value();
        for (const std::string& timeline : description["timelines"].getMemberNames())
            playThrough(*layout, timeline);
        layout->removeFromParent();
        // Taken inside the loop, so that a problem is blamed on the file named by the trace.
        EXPECT_THAT(eng::takeProblems(), testing::IsEmpty());
    }
}

} // namespace
