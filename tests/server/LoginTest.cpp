/*
 * Follows an account from its first login to a character, across a restart of the server and a
 * change of connection. A connection logs in with its `credentials`, creates a character and
 * begins the game; commands sent before the login are refused. Tests that look at stored data set
 * `options.dataFolder` and then call `restart`, because a running server is not changed by new
 * options. `newPlayer` and `veteran` take the whole path at once where the steps themselves are
 * not the subject.
 */
#include "base/FileIo.h"
#include "tests/server/ServerTest.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Login = test::ServerTest;

Json::Value creation(const std::string& name, int profession = 1) {
    return jsonObject({{"rolename", name}, {"profession", profession}});
}

} // namespace

TEST_F(Login, ANewDeviceGetsAnAccountThatOutlivesTheServer) {
    const test::TempFolder data;
    options.dataFolder = data.path();
    restart();

    auto& first = connect();
    const JsonView account = first.call(cmd::kLogin, first.credentials)["data"];
    EXPECT_EQ(account["accountType"].asInt(), 1);
    EXPECT_FALSE(account["hasRole"].asBool());
    const int id = first.call(cmd::kCreateCharacter, creation("小明", 2))["data"]["newCharacterId"].asInt();
    // A second creation on the same account answers with the character that exists, so a repeated
    // request cannot make two.
    EXPECT_EQ(first.call(cmd::kCreateCharacter, creation("Again"))["data"]["newCharacterId"].asInt(), id);
    first.call(cmd::kBeginGame);
    EXPECT_THAT(first.pushes, IsEmpty()) << "there is no hub yet to take pushes";
    // The steps come out of order: 3000 must not take the player back from 4002, and 100000 must
    // not be kept. After the restart the game begins at 4002.
    for (const int step : {1004, 4002, 3000, 100000})
        first.send(cmd::kGuideStep, jsonObject({{"guideId", step}}));
    first.collectPushes();

    // The new server shares nothing with the old one but the data folder, so whatever the second
    // client finds was stored there.
    restart();
    auto& second = connect();
    // The right name with a wrong password comes first; the refusal must leave the connection able
    // to log in with the right one.
    second.credentials = jsonObject({{"type", 1}, {"username", account["username"].raw()}, {"password", "guess"}});
    EXPECT_EQ(second.refusal(cmd::kLogin, second.credentials), "server_loginRefused");
    second.credentials["password"] = account["password"].raw();
    EXPECT_EQ(second.call(cmd::kLogin, second.credentials)["data"]["characterId"].asInt(), id);
    EXPECT_EQ(second.call(cmd::kBeginGame)["data"]["guideId"].asInt(), 4002);
    EXPECT_EQ(second.call(cmd::kPlayerInfo)["data"]["rolename"].asString(), "小明");
    EXPECT_EQ(second.call(cmd::kPetList)["data"]["petlist"][0]["tempid"].asInt(), 5);
}

TEST_F(Login, NoSecretIsStoredAsItIs) {
    const test::TempFolder data;
    options.dataFolder = data.path();
    restart();
    const std::string password = newPlayer().credentials["password"].asString();
    auto& platform = connect();
    // The same text serves as name and password, so the search below would find either of them.
    platform.credentials = jsonObject({{"type", 2}, {"username", "platform-4711"}, {"password", "platform-4711"}});
    platform.enterGame("Other");

    // Reads the files as plain bytes, whatever their format, and looks for the text in any of
    // them.
    for (const auto& file : std::filesystem::directory_iterator(data.path())) {
        const std::string bytes = readWholeFile(file).value();
        EXPECT_EQ(bytes.find(password), std::string::npos) << file;
        EXPECT_EQ(bytes.find("platform-4711"), std::string::npos) << file;
    }
    // What is stored must still be enough to recognise the same credentials and lead to the same
    // character.
    EXPECT_EQ(connect().call(cmd::kLogin, platform.credentials)["data"]["characterId"].asInt(), platform.characterId);
}

TEST_F(Login, UnfitAndTakenNamesAreRefused) {
    newPlayer("Taken");
    auto& client = connect();
    EXPECT_EQ(client.refusal(cmd::kCreateCharacter, creation("Early")), "server_notLoggedIn");
    client.call(cmd::kLogin, client.credentials);
    // Nothing, only blanks, eleven characters, a line break, and a byte that is not valid UTF-8.
    for (const char* name : {"", "   ", "elevenchars", "a\nb", "\xff"})
        EXPECT_EQ(client.refusal(cmd::kCreateCharacter, creation(name)), "server_nameUnfit") << name;
    // Names that differ only in case count as the same one.
    EXPECT_EQ(client.refusal(cmd::kCreateCharacter, creation("tAKEN")), "server_nameTaken");
    EXPECT_EQ(client.refusal(cmd::kCreateCharacter, creation("Fine", 4)), "server_badRequest");
    // Ten characters, one fewer than the name refused above; quotes and brackets are ordinary
    // characters of a name.
    EXPECT_EQ(client.refusal(cmd::kCreateCharacter, creation("'); DROP--")), "accepted");
}

TEST_F(Login, ARequestActsOnlyOnTheCharacterThatIsLoggedIn) {
    auto& owner = newPlayer("Owner");
    // The request names the owner in "characterId", but the server goes by the connection: the
    // other player is told that there is no such pet, because the search is among that player's
    // own.
    const Json::Value lock = jsonObject({{"characterId", owner.characterId}, {"petId", saved(owner).teams[0]}});
    EXPECT_EQ(connect().refusal(cmd::kLockPet, lock), "server_notLoggedIn");
    EXPECT_EQ(newPlayer("Intruder").refusal(cmd::kLockPet, lock), "server_noSuchPet");
}

TEST_F(Login, ReconnectingMovesTheAccountToTheNewConnection) {
    auto& old = newPlayer();
    auto& fresh = connect();
    Json::Value wrong = old.credentials;
    wrong["password"] = "";
    EXPECT_EQ(fresh.refusal(cmd::kReconnect, wrong), "server_loginRefused");
    // The refusal just before does not use up the connection, and this login takes the account
    // away from the old one.
    EXPECT_EQ(fresh.refusal(cmd::kReconnect, old.credentials), "accepted");
    EXPECT_EQ(fresh.call(cmd::kPlayerInfo)["data"]["characterId"].asInt(), old.characterId);

    // The old connection is not merely told, in two pushes, but loses its login as well.
    EXPECT_EQ(old.refusal(cmd::kPlayerInfo), "server_notLoggedIn");
    EXPECT_THAT(old.pushedCommands(), ElementsAre(cmd::kRepeatLogin, cmd::kLoginAgain));
}

TEST_F(Login, AVeteranHasEveryTeamLedAndSomethingOfEverything) {
    auto& client = veteran();
    EXPECT_EQ(client.call(cmd::kBeginGame)["data"]["guideId"].asInt(), kTutorialOver);
    const JsonView info = client.call(cmd::kPlayerInfo)["data"];
    // More than 10 places of the bag must be free, so that a test can add pets to a veteran.
    EXPECT_LT(client.call(cmd::kPetList)["data"]["petlist"].size() + 10, info["packageSize"].asInt());
    EXPECT_EQ(info["tili"].asInt(), info["maxtili"].asInt());
    EXPECT_GT(client.call(cmd::kMaterials)["data"]["stufflist"].size(), 0);
    // No pairs are sent, so the save rests on the fifth team as the kit made it, which needs a
    // leader to be accepted.
    EXPECT_EQ(client.refusal(cmd::kSaveTeams, jsonObject({{"teamIndex", 5}})), "accepted");
    // Neither client gives a name, and names may not be taken twice, so each veteran must get a
    // different one.
    EXPECT_NE(saved(veteran()).name, saved(client).name);
}
