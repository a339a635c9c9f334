/*
 * Feeds broken pictures and sounds to the engine and checks that each is reported by name while
 * the program carries on. Problems collect in a log that the tests read with takeProblems.
 */
#include "engine/Engine.h"
#include "engine/backend/Desktop.h"
#include "engine/core/Log.h"
#include "tests/backend/Drawing.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DamagedMedia : public Drawing {
protected:
    std::unique_ptr<eng::HttpClient> http = eng::makeHttpClient();
    eng::Engine engine{
        {.renderer = renderer.get(), .http = http.get(), .packFolder = packFolder(), .writableFolder = folder.path()}};
};

TEST_F(DamagedMedia, APictureIsReportedWhenItIsFirstDrawn) {
    std::string png = pngOf(Image({8, 8}, {255, 0, 0, 255}));
    // The chunk's data starts 4 bytes after its name, so this flips bits in the fifth data byte,
    // and the checksum no longer fits.
    png[png.find("IDAT") + 8] ^= 0x55;
    const auto texture = renderer->loadTexture(bytes(png), "torn.png");
    // Loading alone reports nothing; the damage comes to light on drawing.
    EXPECT_THAT(eng::takeProblems(), ElementsAre());

    const Image image = picture({8, 8}, eng::kBlack, [&] {
        renderer->drawQuads(texture, eng::kNormalBlend, quad({0, 0, 8, 8}));
    });
    // The background is still black, so the torn picture left no mark.
    EXPECT_EQ(rgbAt(image, 4, 4), Rgb{});
    EXPECT_THAT(eng::takeProblems(), ElementsAre(HasSubstr("torn.png")));
}

TEST_F(DamagedMedia, SoundsAreReportedAndGoodOnesPlayEvenWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    const auto audio = eng::makeAudio();
    eng::files().setSearchPaths({"Default", folder.path()});
    // The start of a sound file with no sound after it.
    folder.write("torn.m4a", "RIFF....WAVE");

    audio->playMusic("music/BGM/menu.m4a", true);
    audio->playEffect("music/soundEffect/ok.mp3", true);
    audio->unloadEffect("music/soundEffect/ok.mp3");
    audio->playEffect("torn.m4a", false);
    audio->playMusic("torn.m4a", false);
    audio->playEffect("absent.m4a", false);
    // The torn file is reported twice, once as effect and once as music; the good sounds add
    // nothing.
    EXPECT_THAT(eng::takeProblems(),
                ElementsAre(HasSubstr("torn.m4a"), HasSubstr("torn.m4a"), HasSubstr("absent.m4a")));
}

} // namespace
} // namespace test
