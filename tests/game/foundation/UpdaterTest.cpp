/*
 * Runs whole launches against a site that the test controls, and checks which files are fetched,
 * what lands in the writable folder and when the player is asked to act. A test first sets the
 * site's offers, bodies, failures or manifest, then launches. The list site.fetched goes on
 * growing from one launch to the next unless fetchedByALaunch() clears it.
 */
#include "CData.h"
#include "HostInterface.h"
#include "engine/storage/Files.h"
#include "loginregister/LayerLogin.h"
#include "tests/support/Game.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

const std::string kManifestUrl = "http://site/pellixUpdate/updateMD5.plist";

class Updater : public test::Game {
protected:
    /// The files that a launch fetches on its way to the login screen.
    std::vector<std::string> fetchedByALaunch() {
        site.fetched.clear();
        launchToLogin();
        EXPECT_EQ(site.fetched.at(0), kManifestUrl);
        // The manifest comes first and is left out, so an empty result means that nothing else was
        // requested.
        return {site.fetched.begin() + 1, site.fetched.end()};
    }
    void offerTable(const std::string& name, const std::string& json) {
        site.offer("Default/json/" + name + ".json", kx::AES(test::defaultSettings().cipherKey).DataEncode(json));
    }
    void expectItStays() {
        wait(5);
        EXPECT_FALSE(shown<LayerLoginLayer>());
    }
};

TEST_F(Updater, FetchesInOrderWhatIsNewChangedDamagedOrMissingAndLeavesAnEmptyFile) {
    // The site offers the very content that the pack already has, so this file must not be
    // fetched.
    site.offer("Default/json/level.json", *eng::readFile(test::packFolder() / "Default/json/level.json"));
    for (const char* name : {"a/x.png", "a/b.png", "a/c.png", "a/d.png"})
        site.offer(name, name);
    EXPECT_THAT(fetchedByALaunch(), ElementsAre("http://files/v1/a/b.png", "http://files/v1/a/c.png",
                                                "http://files/v1/a/d.png", "http://files/v1/a/x.png"));
    EXPECT_EQ(eng::files().read("a/x.png"), "a/x.png");
    EXPECT_EQ(fs::status(dataFolder() / "a").permissions(), fs::perms::owner_all);
    EXPECT_THAT(fetchedByALaunch(), ElementsAre());

    site.offer("a/b.png", "changed");
    eng::writeFileAtomically(dataFolder() / "a/c.png", "damaged");
    // An empty file is not what the site offers either, yet it is not fetched again, unlike the
    // damaged c.png.
    eng::writeFileAtomically(dataFolder() / "a/d.png", "");
    fs::remove(dataFolder() / "a/x.png");
    EXPECT_THAT(fetchedByALaunch(),
                ElementsAre("http://files/v1/a/b.png", "http://files/v1/a/c.png", "http://files/v1/a/x.png"))
        << "an empty file is taken as it is";
}

TEST_F(Updater, NamesThatLeaveTheWritableFolderAreRefused) {
    const test::TempFolder outside;
    site.offer(outside.path() / "absolute", "x");
    site.offer(fs::relative(outside.path(), dataFolder()) / "climbing", "x");
    site.offer("", "x");
    EXPECT_THAT(fetchedByALaunch(), ElementsAre());
    EXPECT_TRUE(fs::is_empty(outside.path()));
}

TEST_F(Updater, TablesAndTextsReadBeforeTheUpdateAreReadAgain) {
    offerTable("chinese", R"({"chinese": {"ResourceCheck": "Fresh"}})");
    offerTable("tb_stuff", R"({"1": {"item_id": 1, "icon": "fresh"}})");
    site.failures[kManifestName] = 7;
    launch();
    // Reading the row now, before the update has run, is what could leave the old one in memory.
    ASSERT_NE(gameData().getConfigOftb_stuff(1)->icon, "fresh");
    tapText("OK");
    waitFor<LayerLoginLayer>();
    EXPECT_EQ(getConfigOfchinese("ResourceCheck"), "Fresh");
    EXPECT_EQ(gameData().getConfigOftb_stuff(1)->icon, "fresh");
}

TEST_F(Updater, AfterSixRetriesEveryFailureAsksThePlayerUntilASuccess) {
    site.offer("a", "1");
    site.offer("b", "2");
    // The first try for a and its six retries fail, which brings up the box; the eighth try fails
    // too and brings it up again, and the ninth succeeds. The six failures of b are used up by its
    // retries, so it needs no tap.
    site.failures = {{"a", 8}, {"b", 6}};
    launch();
    for (const std::size_t attempts : {7, 8}) {
        waitForBox("UpdateFaile");
        // The 1 is the manifest. Finding 9 requests in the second round also shows that none was
        // made during wait(60).
        EXPECT_EQ(site.fetched.size(), 1 + attempts);
        wait(60);
        EXPECT_EQ(textOf("percent"), "99.00 %");
        tapText("OK");
    }
    stepUntil([this] { return textOf("percent") == "100.00 %"; });
    EXPECT_EQ(named("progressbar")->scaleX(), 1);
    waitFor<LayerLoginLayer>(0.2);
}

TEST_F(Updater, AWrongDigestOrAFailedWriteIsAFailedTransfer) {
    site.offer("folder/file", "genuine");
    // The manifest keeps the digest of the offered text, so the forged body does not match it.
    site.bodies["folder/file"] = "forged";
    launch();
    waitForBox("UpdateFaile");
    EXPECT_FALSE(fs::exists(dataFolder() / "folder/file"));

    site.bodies["folder/file"] = "genuine";
    // With a file where the folder should be, the genuine body arrives but cannot be written.
    eng::writeFileAtomically(dataFolder() / "folder", "a file in the folder's place");
    tapText("OK");
    waitForBox("UpdateFaile");
    EXPECT_FALSE(fs::exists(dataFolder() / kLocalDigestsName));
    expectItStays();
}

TEST_F(Updater, ANewerClientOrABrokenManifestStopsItForGood) {
    site.offer("a", "1");
    site.manifest.clientVersion = 1.6;
    site.manifest.storeUrl = "https://example.org/store";
    launch();
    waitForBox("newVer");
    tapText("OK");
    EXPECT_THAT(openedLinks, ElementsAre("https://example.org/store"));
    EXPECT_EQ(hostCalls(HostCall::OpenLink).at(0)["type"].asInt(), 1);
    expectItStays();

    site.bodies[kManifestName] = "<plist><dict>";
    launch();
    step();
    EXPECT_THAT(boxText(), testing::MatchesRegex("xml parse error : [1-9][0-9]*"));
    tapText("OK");
    expectItStays();
    // Neither launch went on to the file a: each stopped after its manifest.
    EXPECT_THAT(site.fetched, ElementsAre(kManifestUrl, kManifestUrl));
}

} // namespace
