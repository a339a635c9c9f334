/*
 * Times the opening of the friend and mail lists with 500 entries each, and the laying out of a
 * long chat log. For the lists, a local server answers one command with generated entries and the
 * game connects to it over its usual socket. The social service has to hold the entries before the
 * timing starts, so the set-up polls the server and shows frames in turn until they are in. The
 * chat log needs no server and is filled directly.
 */
#include "bench/HubStage.h"
#include "chat/ChatLog.h"
#include "haoyou/haoyou_main.h"
#include "haoyou/shejiaoManager.h"
#include "mail/mailFriend.h"
#include "mail/mailSystem.h"
#include "net/Requests.h"
#include "server/Server.h"
#include "tests/support/ServerOptions.h"

namespace bench {
namespace {

constexpr int kEntries = 500;
constexpr int kChatLines = 200;

// Ids are unique, while the pet templates repeat after 58: id 57 gets template 58 and id 58 gets
// 1.
Json::Value friendEntry(int id) {
    const Json::Value pet = jsonObject({{"chaid", id}, {"tempid", 1 + id % 58}, {"level", 9}, {"skilllv", 1}});
    return jsonObject({{"id", id}, {"nickname", "Player" + std::to_string(id)}, {"friendType", 1}, {"petInfo", pet}});
}

// The id ends the text, so that no two mails of a list read the same.
Json::Value mailEntry(int id, int type) {
    const std::string text = "Have you tried bouncing between a boss and the wall? " + std::to_string(id);
    return jsonObject({{"id", id}, {"type", type}, {"sender", "Player" + std::to_string(id)}, {"content", text}});
}

/// Opens a screen once the social service has been sent kEntries entries under that command.
template <class Screen>
void openList(benchmark::State& state, const std::string& what, int command,
              const std::function<Json::Value(int)>& entry) {
    Json::Value list = jsonArray();
    for (int id = 1; id <= kEntries; ++id)
        list.append(entry(id));
    const server::Options options = test::serverOptions();
    server::Server server(options);
    // Answers only the command under test and drops whatever else the game asks. The interceptor
    // refers to `command` and `list`, which live as long as the server does.
    server.setInterceptor([&](int asked, const JsonView&) {
        return asked == command ? server::Verdict::answer(writeJson(jsonObject({{"result", true}, {"data", list}})))
                                : server::Verdict::drop();
    });

    HubStage stage;
    Settings settings = loadSettings();
    // Points the game at the server above, which has to be done before the socket is started.
    settings.gameHost = options.address;
    JNI_OnLoad({.settings = settings});
    SocketManager::getInstance()->startSocket();
    sendRequest(command);
    shejiaoManager* service = shejiaoManager::getShejiaoData();
    // Server and game share this thread, so each turn gives both a chance to move on. The loop
    // ends once the reply has filled one of the two lists it looks at; a command added here must
    // fill one of them too.
    while (service->waitingCount() == 0 && service->getFriendVect().empty()) {
        server.poll(std::chrono::milliseconds(1));
        stage.show(nullptr);
    }
    stage.reportOpening(state, "a list of 500 " + what, [] { return Screen::create(); });
}

void openSocialLists(benchmark::State& state) {
    // Fixes the type, since openList calls its entry function with an id alone.
    const auto mailsOfType = [](int type) { return [type](int id) { return mailEntry(id, type); }; };
    switch (state.range(0)) {
    case 0: return openList<haoyou_main>(state, "friends", cmd::kFriendList, friendEntry);
    case 1: return openList<mailSystem>(state, "system mails", cmd::kMailList, mailsOfType(0));
    default: return openList<mailFriend>(state, "friend mails", cmd::kMailList, mailsOfType(1));
    }
}
BENCHMARK(openSocialLists)->DenseRange(0, 2)->Iterations(50)->Unit(benchmark::kMillisecond);

void layOutChat(benchmark::State& state) {
    HubStage stage;
    // Lives outside the closure and keeps counting, so that no text comes back: the first call
    // appends ids 0 to 99, the second 100 to 199.
    int id = 0;
    const auto layOut = [&] {
        // A new log for each call, so the lines never pile up beyond kChatLines.
        RichTextUI* log = RichTextUI::create({500, 420});
        // Each takes two lines, and none has been measured before.
        for (int lines = 0; lines < kChatLines; lines += 2, ++id)
            appendToLog(*log, {.time = id, .name = "Help Desk", .text = "谢谢! Your number is " + std::to_string(id)});
        stage.show(log);
    };
    report("Laying out a chat log of 200 lines", milliseconds(state, layOut), 16, "ms");
}
BENCHMARK(layOutChat)->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
