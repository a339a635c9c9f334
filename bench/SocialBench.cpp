#include "HostInterface.h"
#include "bench/Figures.h"
#include "bench/Stage.h"
#include "chat/ChatLog.h"
#include "haoyou/haoyou_main.h"
#include "haoyou/shejiaoManager.h"
#include "mail/mailFriend.h"
#include "mail/mailSystem.h"
#include "net/Requests.h"
#include "server/Server.h"
#include "tests/support/ServerOptions.h"
#include "zhujiemian/zhujiemian.h"

namespace bench {
namespace {

constexpr int kEntries = 500;
constexpr int kChatLines = 200;
constexpr double kFrameMilliseconds = 16;
/// So few that filling them cannot hide what a screen itself costs.
constexpr eng::Size kPixels{64, 96};

Json::Value friendEntry(int id) {
    const Json::Value pet = jsonObject({{"chaid", id}, {"tempid", 1 + id % 58}, {"level", 9}, {"skilllv", 1}});
    return jsonObject({{"id", id}, {"nickname", "Player" + std::to_string(id)}, {"friendType", 1}, {"petInfo", pet}});
}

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
    server.setInterceptor([&](int asked, const JsonView&) {
        return asked == command ? server::Verdict::answer(writeJson(jsonObject({{"result", true}, {"data", list}})))
                                : server::Verdict::drop();
    });

    const auto renderer = eng::makeOffscreenRenderer(kPixels);
    Stage stage(*renderer);
    Settings settings = loadSettings();
    settings.gameHost = options.address;
    JNI_OnLoad({.settings = settings});
    SocketManager::getInstance()->startSocket();
    const eng::Ref<zhujiemian> keptHub = &hub();
    shejiaoManager* service = shejiaoManager::getShejiaoData();
    sendRequest(command);
    while (service->waitingCount() == 0 && service->getFriendVect().empty()) {
        server.poll(std::chrono::milliseconds(1));
        stage.frame();
    }

    const auto open = [&] {
        stage.scene().removeAllChildren();
        eng::pictures().dropUnused();
        stage.scene().addChild(Screen::create());
        stage.frame();
    };
    report("Opening a list of 500 " + what, milliseconds(state, open), kFrameMilliseconds, "ms");
}

void openSocialLists(benchmark::State& state) {
    const auto mailsOfType = [](int type) { return [type](int id) { return mailEntry(id, type); }; };
    switch (state.range(0)) {
    case 0: return openList<haoyou_main>(state, "friends", cmd::kFriendList, friendEntry);
    case 1: return openList<mailSystem>(state, "system mails", cmd::kMailList, mailsOfType(0));
    default: return openList<mailFriend>(state, "friend mails", cmd::kMailList, mailsOfType(1));
    }
}
BENCHMARK(openSocialLists)->DenseRange(0, 2)->Iterations(50)->Unit(benchmark::kMillisecond);

void layOutChat(benchmark::State& state) {
    const auto renderer = eng::makeOffscreenRenderer(kPixels);
    Stage stage(*renderer);
    RichTextUI* log = stage.scene().addChild(RichTextUI::create({500, 420}));
    int id = 0;
    const auto layOut = [&] {
        log->clearAll();
        // Each takes two lines, and none has been measured before.
        for (int lines = 0; lines < kChatLines; lines += 2, ++id)
            appendToLog(
                *log,
                {.time = id, .name = "Help Desk", .text = "谢谢! Your question has number " + std::to_string(id)});
        stage.frame();
    };
    report("Laying out a chat log of 200 lines", milliseconds(state, layOut), kFrameMilliseconds, "ms");
}
BENCHMARK(layOutChat)->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
