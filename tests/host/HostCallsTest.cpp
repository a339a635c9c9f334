/*
 * Hands JSON requests to the host side by their call type and checks what comes back. The
 * fixture's services record answers and opened links in lists, and a log sink collects the log
 * lines, so a test compares these after its calls. The last test stands apart: it runs the real
 * link opener against a small script that notes its arguments.
 */
#include "host/HostCalls.h"

#include "base/Json.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "tests/support/Driver.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace testing;

class HostCalls : public Test, protected Driver {
protected:
    HostCalls() {
        startEngine();
        eng::setLogSink([this](const std::string& line) { log.push_back(line); });
    }
    // The sink writes into a member of this fixture, so it must be gone before that member is.
    ~HostCalls() override { eng::setLogSink({}); }

    void call(int type, Json::Value members = jsonObject()) {
        members["callType"] = std::to_string(type);
        // A new object handles each call, so nothing can be remembered in it between calls, and a
        // service changed by a test counts from the next call on.
        host::HostCalls(services).handle(writeJson(members));
    }

    std::vector<std::pair<int, std::string>> answers;
    std::vector<std::string> opened;
    std::vector<std::string> log;
    host::HostCalls::Services services{
        .answer = [this](int type, const std::string& text) { answers.emplace_back(type, text); },
        .openLink = [this](const std::string& url) { opened.push_back(url); },
    };
};

TEST_F(HostCalls, ThePlatformIdIsRandomKeptAndNeverLogged) {
    const auto logIn = [&] {
        call(101);
        EXPECT_EQ(answers.back().first, 101);
        return parseJson(answers.back().second)[0]["fbid"].asString();
    };
    const std::string id = logIn();
    EXPECT_THAT(id, MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(logIn(), id);
    // Clearing the stored credentials must lead to a new id.
    credentials = {};
    EXPECT_NE(logIn(), id);
    EXPECT_THAT(log, Each(Not(HasSubstr(id))));
}

TEST_F(HostCalls, APurchaseIsAlwaysAnsweredAndSucceedsOnlyWhenCredited) {
    const auto buy = [&](int product) { call(102, jsonObject({{"id", product}, {"UID", "17"}})); };
    // No credit service is set yet, so this purchase has to fail and still be answered.
    buy(3);
    services.credit = [](int character, int product) { return character == 17 && product == 3; };
    buy(3);
    buy(4);
    const auto result = [](const std::string& value) { return Pair(102, "[{\"result\":" + value + "}]\n"); };
    EXPECT_THAT(answers, ElementsAre(result("false"), result("true"), result("false")));
}

TEST_F(HostCalls, EverySharedPictureIsKept) {
    const std::filesystem::path picture = dataFolder() / "screenshot.png";
    for (const char* bytes : {"first", "second"}) {
        // The same file is overwritten, so the first picture survives only as a copy.
        eng::writeFileAtomically(picture, bytes);
        call(104, jsonObject({{"filePath", picture.string()}}));
    }
    const std::filesystem::path kept = dataFolder() / "shared";
    EXPECT_EQ(eng::readFile(kept / "picture-1.png"), "first");
    EXPECT_EQ(eng::readFile(kept / "picture-2.png"), "second");
    EXPECT_THAT(log.back(), HasSubstr((kept / "picture-2.png").string()));
}

TEST_F(HostCalls, OnlyWebLinksAreOpened) {
    for (const char* url : {"https://example.org/a?b=c", "HTTP://example.org", "file:///etc/passwd", "--help", "",
                            "javascript:http://", " http://example.org", "http://example.org/ --new-window"})
        call(108, jsonObject({{"openUrl", url}}));
    // Upper case in the scheme is accepted, while a blank before or inside the link rules it out.
    EXPECT_THAT(opened, ElementsAre("https://example.org/a?b=c", "HTTP://example.org"));
}

TEST_F(HostCalls, TheRestIsOnlyLogged) {
    for (const int type : {105, 106, 107, 109, 999})
        call(type);
    host::HostCalls(services).handle("not JSON");
    // Five call types and one text that isn't JSON make six lines.
    EXPECT_THAT(log, SizeIs(6));
    EXPECT_THAT(answers, IsEmpty());
}

TEST(OpenInBrowser, PassesTheLinkAsOneUntouchedArgument) {
    const TempFolder folder;
    // The script writes under another name and then renames, so the loop below can't find a
    // half-written file. It calls mv by its full path because PATH is about to hold this folder
    // alone.
    const auto opener =
        folder.write("xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.new\"; /bin/mv \"$0.new\" \"$0.got\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    setenv("PATH", folder.path().c_str(), 1);

    const std::string url = "http://example.org/$(id);`id`&'\"*";
    host::openInBrowser(url);
    const std::filesystem::path got = folder.path() / "xdg-open.got";
    while (!std::filesystem::exists(got))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The script ends each argument with a bar, so a single bar after the unchanged link shows
    // that it arrived whole and alone.
    EXPECT_EQ(eng::readFile(got), url + "|");
}

} // namespace
} // namespace test
