/*
 * Checks how command line words become options, how options become settings, and how large the
 * window starts. parseOptions reads the words, checkedSettings then holds the result against a
 * pack folder and an optional JSON file, and windowSize fits a window into a given area. Faults
 * must arrive as a std::runtime_error that names what is wrong.
 */
#include "host/Options.h"

#include "tests/support/Folders.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using Arguments = std::vector<std::string>;

// Matches when the callable throws a std::runtime_error whose message contains the words and has
// no line break.
auto refusesWith(const std::string& words) {
    using namespace testing;
    return ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(words), Not(HasSubstr("\n"))));
}

TEST(Options, ReadsValuesInBothSpellings) {
    const host::Options options = host::parseOptions(
        Arguments{"--size", "720x1280", "--lang=Welsh", "--data-dir", "saves", "--config", "a=b.json", "--veteran"});
    EXPECT_EQ(options.size, eng::Size(720, 1280));
    EXPECT_EQ(options.language, "Welsh");
    EXPECT_EQ(options.dataFolder, std::filesystem::current_path() / "saves");
    EXPECT_EQ(options.configFile, "a=b.json");
    EXPECT_TRUE(options.veteran);
}

TEST(Options, RefusesABadOneInOneLine) {
    // A word that looks like an option is not taken as a value, so "--data-dir --veteran" lacks
    // one, as does the empty "--lang=".
    const std::pair<Arguments, const char*> cases[] = {
        {{"--sise", "640x960"}, "--sise"},
        {{"stray"}, "stray"},
        {{"--size"}, "needs a value"},
        {{"--data-dir", "--veteran"}, "needs a value"},
        {{"--lang="}, "needs a value"},
        {{"--veteran=no"}, "--veteran=no"},
        {{"--size", "640"}, "WxH"},
        {{"--size", "640x"}, "WxH"},
        {{"--size", "0x960"}, "WxH"},
        {{"--size", "640x960x2"}, "WxH"},
        {{"--size", "640x99999999999"}, "WxH"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { host::parseOptions(each.first); }, refusesWith(each.second)) << each.first.back();
}

TEST(Options, DefaultsToTheXdgDataFolder) {
    setenv("HOME", "/home/ada", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(host::parseOptions({}).dataFolder, "/data/carom");
    // A relative XDG_DATA_HOME is ignored and the folder under HOME is used instead.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(host::parseOptions({}).dataFolder, "/home/ada/.local/share/carom");
}

TEST(Options, NeedsAPackThatHasTheLanguage) {
    EXPECT_NO_THROW(host::checkedSettings({.packFolder = packFolder()}));
    EXPECT_THAT([] { host::checkedSettings({.language = "Eng", .packFolder = packFolder()}); },
                refusesWith("it has English"));
    EXPECT_THAT([] { host::checkedSettings({.packFolder = "/nowhere"}); }, refusesWith("/nowhere"));
}

TEST(Options, AConfigurationOverridesSingleKeysAndMustMakeSense) {
    const TempFolder folder;
    const auto with = [&](const char* json, bool veteran = false) {
        const auto file = folder.write("mine.json", json);
        return host::checkedSettings({.configFile = file, .packFolder = packFolder(), .veteran = veteran});
    };
    const char* remote = R"({"gameHost": "example.org", "updateUrl": "http://example.org/pellixUpdate/"})";
    // The file sets gameHost alone, and chatHost follows it; keys it leaves out keep their
    // defaults.
    EXPECT_EQ(with(remote).chatHost, "example.org");
    EXPECT_EQ(with(remote).cipherKey, loadSettings().cipherKey);

    EXPECT_THAT([&] { with(remote, true); }, refusesWith("--veteran"));
    // A gameHost without an updateUrl is refused, which is why the remote text above has both.
    EXPECT_THAT([&] { with(R"({"gameHost": "example.org"})"); }, refusesWith("updateUrl"));
    EXPECT_THAT([&] { with(R"({"gamehost": ""})"); }, refusesWith("gamehost"));
    EXPECT_THAT([&] { with("{\n,"); }, refusesWith("mine.json"));
}

TEST(Options, TheDefaultWindowIsExactlyTwoByThreeAndFits) {
    // 700 / 3 gives 233 whole steps, so the window is 2 * 233 by 3 * 233.
    EXPECT_EQ(host::windowSize({}, {1366, 700}), eng::Size(466, 699));
    EXPECT_EQ(host::windowSize({}, {1920, 1030}), eng::Size(640, 960));
    // On a tall screen the window does not fill the height: 1398 is 3 * 466, just under two thirds
    // of 2100.
    EXPECT_EQ(host::windowSize({}, {3840, 2100}), eng::Size(932, 1398));
    EXPECT_EQ(host::windowSize({}, {601, 1200}), eng::Size(600, 900));
}

} // namespace
} // namespace test
