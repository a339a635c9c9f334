/*
 * Talks to the server over real connections: game frames, the update site's HTTP and the chat.
 * Where server and client share the test's thread, the client is given pump() to call while it
 * waits, so that the server gets its turn. Where the server runs on its own thread or in its own
 * process, a short sleep takes that place. An empty read stands for a connection the other side
 * has closed.
 */
#include "base/FileIo.h"
#include "base/MD5.h"
#include "base/UpdateManifest.h"
#include "tests/server/ServerTest.h"

#include <csignal>
#include <cstdio>

using ::testing::HasSubstr;
using ::testing::StartsWith;
using ::testing::ThrowsMessage;

namespace {

class Connections : public test::ServerTest {
protected:
    /// The whole response, headers and all.
    std::string httpGet(const std::string& path) {
        // "Connection: close" makes the server hang up after its answer, and the loop below takes
        // the empty read that follows as the end of the response.
        const test::Wire wire(options.address, server::kUpdateSitePort, pump());
        wire.write("GET " + path + " HTTP/1.1\r\nConnection: close\r\n\r\n");
        std::string response;
        for (std::string more = wire.read(); !more.empty(); more = wire.read())
            response += more;
        return response;
    }

    // The response must contain the blank line that ends the headers; the 4 is the length of that
    // separator.
    static std::string bodyOf(const std::string& response) { return response.substr(response.find("\r\n\r\n") + 4); }
};

/// The real program, until it is killed without warning.
class ServerProcess {
public:
    ServerProcess(const std::string& address, const std::filesystem::path& data) {
        // The shell prints its own process id and is then replaced by the server through exec,
        // which keeps the id. The first line read is therefore the id to kill, without a shell in
        // between.
        const auto line = fmt::format("echo $$; exec '{}' --veteran --listen {} --data-dir '{}'",
                                      (programFolder() / "carom-server").string(), address, data.string());
        output_ = popen(line.c_str(), "r");
        id_ = std::stoi(nextLine());
        // Waiting for this line means that the constructor returns only once clients can connect.
        EXPECT_THAT(nextLine(), StartsWith("listening on"));
    }
    ~ServerProcess() {
        // SIGKILL cannot be caught, so no shutdown code gets to save anything. It has to come
        // before pclose, which waits for the process to end.
        kill(id_, SIGKILL);
        pclose(output_);
    }

private:
    std::string nextLine() {
        std::array<char, 200> line{};
        // When the output has ended this gives an empty text, on which std::stoi throws in the
        // constructor, so a program that failed to start ends the test.
        return std::fgets(line.data(), line.size(), output_) ? line.data() : "";
    }

    std::FILE* output_;
    pid_t id_;
};

} // namespace

TEST_F(Connections, AMalformedFrameClosesThatConnectionOnly) {
    auto& bystander = newPlayer();
    auto& vandal = connect();
    vandal.wire.write("GET / HTTP/1.1\r\n\r\n");
    EXPECT_EQ(vandal.wire.read(), "");
    // A well-formed frame with an unsuitable body is only refused; the next request on the same
    // connection is accepted.
    EXPECT_EQ(bystander.refusal(cmd::kPlayerInfo, jsonArray()), server::kBadRequest);
    EXPECT_EQ(bystander.refusal(cmd::kPlayerInfo), "accepted");
}

TEST_F(Connections, WhatWasAnsweredSurvivesAKill) {
    // The fixture's own server has to go first, because the process listens on the same address.
    server.reset();
    const test::TempFolder data;
    const auto wait = [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
    const Json::Value code = jsonObject({{"code", "WELCOME"}});
    Json::Value credentials = jsonObject();
    // Both rounds use the same data folder and credentials, and the process is killed at the end
    // of each. The second round finds the code used only if the first had stored it by the time it
    // answered.
    for (const char* outcome : {"accepted", "server_codeUsed"}) {
        const ServerProcess process(options.address, data.path());
        test::TestClient client(options.address, wait);
        client.credentials = credentials;
        client.enterGame();
        credentials = client.credentials;
        EXPECT_EQ(client.refusal(cmd::kRedeemCode, code), outcome);
    }
}

TEST_F(Connections, AnAddressThatCannotBeHadIsExplained) {
    // The lambda refers to options, so the second attempt sees the address changed in between. The
    // first fails because the fixture's server holds the port.
    const auto startAnother = [&] { server::Server another(options); };
    EXPECT_THAT(startAnother, ThrowsMessage<std::runtime_error>(HasSubstr(":11009: the port is in use")));
    options.address = "0.0.0.0";
    EXPECT_THAT(startAnother, ThrowsMessage<std::runtime_error>(HasSubstr("not a loopback address")));
}

TEST_F(Connections, OnItsOwnThreadTheServerTakesCallsFromAnother) {
    server->start();
    test::TestClient client(options.address, [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
    client.enterGame();
    EXPECT_TRUE(server->creditPurchase(client.characterId, 1));
    // The edit itself does nothing, so the Refusal comes from looking up character 1 and has to
    // reach the calling thread as an exception.
    EXPECT_THROW(server->edit(1, [](server::Player&) {}), server::Refusal);

    server->setInterceptor([](int command, const JsonView&) {
        // Only kTeams gets the made-up answer; other commands go on to the server as usual.
        return command == cmd::kTeams ? server::Verdict::answer(R"({"data": 7})") : server::Verdict::pass();
    });
    EXPECT_EQ(client.call(cmd::kTeams)["data"].asInt(), 7);
    server->closeConnections();
    EXPECT_EQ(client.wire.read(), "");
}

TEST_F(Connections, TheUpdateSiteServesThePackAndNothingBesideIt) {
    options.updateSite = true;
    // The update site is switched on by an option, which takes a restart to apply.
    restart();
    const auto manifest =
        UpdateManifest::fromPropertyList(readPropertyList(bodyOf(httpGet("/pellixUpdate/updateMD5.plist"))).value());
    EXPECT_EQ(manifest.files, readPropertyList(readWholeFile(options.packFolder / kLocalDigestsName).value()));
    EXPECT_EQ(manifest.downUrl, server->updateUrl());

    const std::string files = "/pellixUpdate/" + manifest.folderName + "/";
    const std::string name = "Default/json/level.json";
    // The digest of the bytes as served must match the manifest, so a file changed or cut on its
    // way would show here.
    EXPECT_EQ(MD5::GetInstance()->DataEncode(bodyOf(httpGet(files + name))), manifest.files.at(name));
    // A step to the parent folder, the same in percent-encoding, an absolute path and a folder
    // instead of a file.
    for (const char* outside : {"../config/default.json", "%2e%2e/config/default.json", "/etc/passwd", "Default"})
        EXPECT_THAT(httpGet(files + outside), StartsWith("HTTP/1.1 404")) << outside;
}

TEST_F(Connections, TheChatKeepsAMessageUntilItIsRead) {
    const int id = newPlayer().characterId;
    // After a login come the account list, the stored messages one by one, and HistoryLoaded as
    // the end mark. Returns the ids of the stored messages. A closed connection makes value()
    // throw, so the loop cannot wait forever.
    const auto logIn = [&](test::TestChatClient& client) {
        client.send(chat::Login{id, ""});
        EXPECT_FALSE(std::get<chat::AccountList>(client.receive().value()).accounts.empty());
        std::vector<int> stored;
        for (auto next = client.receive().value(); chat::typeOf(next) != chat::HistoryLoaded::kType;
             next = client.receive().value())
            stored.push_back(std::get<chat::ServiceText>(next).messageId);
        return stored;
    };

    test::TestChatClient first(options.address, pump());
    EXPECT_EQ(logIn(first), std::vector<int>());
    first.send(chat::PlayerText{1, "Hello?"});
    const auto answer = std::get<chat::ServiceText>(first.receive().value());
    EXPECT_THAT(answer.text, HasSubstr("automatic"));

    test::TestChatClient second(options.address, pump());
    // The first client saw the answer but did not delete it, so it is delivered again under the
    // same id until Delete removes it.
    EXPECT_EQ(logIn(second), std::vector{answer.messageId});
    second.send(chat::Delete{answer.messageId});
    EXPECT_EQ(logIn(second), std::vector<int>());
}

TEST_F(Connections, TheChatTakesOnlyThoseWhoAreInTheGame) {
    // The id just below a new player's belongs to a seeded player, who is not connected to the
    // game.
    const int seededPlayer = newPlayer().characterId - 1;
    for (const auto& opening : std::vector<chat::Packet>{chat::Login{seededPlayer, ""}, chat::Delete{1}}) {
        test::TestChatClient stranger(options.address, pump());
        stranger.send(opening);
        EXPECT_FALSE(stranger.receive());
    }
}
