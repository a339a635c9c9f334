/*
 * Runs the game client against a server in the same process, with the test's stepped clock for
 * both. launch() starts the server if none has run, then an engine whose update site and host
 * calls lead back into this object. The sockets between them are real, so catchUp() polls the
 * server until the byte counts at both ends agree; ticks and the methods that look at or change
 * shared state go through it first. Requests pass through intercept(), which records them and
 * hands out prepared replies. settle() repeats ticks and catchUp() until no message is left.
 */
#include "tests/support/Game.h"

#include "CData.h"
#include "HostInterface.h"
#include "Loading/Loading.h"
#include "chat/MsgControl.h"
#include "engine/backend/Desktop.h"
#include "engine/core/Log.h"
#include "engine/ui/TextInput.h"
#include "host/HostCalls.h"
#include "loginregister/LayerLogin.h"
#include "loginregister/xuanren.h"
#include "net/SocketManager.h"
#include "server/game/Character.h"
#include "tests/support/Patience.h"
#include "updateDown/HttpDownLoad.h"
#include "widgets/CustomPopTest.h"
#include "zhujiemian/zhujiemian.h"

#include <unistd.h>

namespace test {
namespace {

constexpr double kHeartbeatSeconds = 5;

/// The ports are fixed, so tests that run side by side each need an address. No two processes have the same id.
std::string ownAddress() {
    const auto id = static_cast<unsigned>(getpid());
    return fmt::format("127.{}.{}.{}", 128 + (id >> 16U), (id >> 8U) & 255U, id & 255U);
}

using Service = server::Server::Service;

bool isIdle(const Traffic& client, Service service, std::optional<server::Server>& server) {
    // A connection that is closed or was never opened has nothing under way, but one still being
    // made does.
    if (client.state != ServerState::Connected)
        return client.state != ServerState::Connecting;
    // The client's local port tells the server which connection is meant. If the client has sent
    // 120 bytes and the server has handled 80, the wire is busy; the other direction is compared
    // in the same way. Without a far end a connected client is not idle, so the wait goes on until
    // it notices the loss.
    const auto far = server ? server->traffic(service, client.localPort) : std::nullopt;
    return far && far->bytesHandled == client.bytesOut && far->bytesQueued == client.bytesIn;
}

} // namespace

const Settings& defaultSettings() {
    static const Settings settings = [] {
        Settings read;
        overrideSettings(read, sourceFolder() / "config/default.json");
        return read;
    }();
    return settings;
}

GameStage::GameStage() {
    startStage();
    JNI_OnLoad({.settings = defaultSettings()});
    CData::getCData();
}

Game::Game() : address_(ownAddress()) {}

Game::~Game() {
    // This has to happen in the destructor's body: the engine was given pointers to the HTTP
    // client and a callback into this object, and the members are destroyed right after it.
    stopEngine();
}

void Game::launch() {
    // After stopServer() this stays false, so a test can launch the game with no server to reach.
    if (!serverHasRun_)
        startServer();
    // At a second launch this lets the previous engine's traffic finish; at the first, no engine
    // runs and it returns at once.
    catchUp();

    Settings settings = defaultSettings();
    settings.gameHost = settings.chatHost = address_;
    settings.updateUrl = useRealSite ? server().updateUrl() : FakeSite::kUrl;
    if (useRealSite && !realHttp_)
        realHttp_ = eng::makeHttpClient();
    startEngine({.pixels = windowPixels, .seed = seed, .http = useRealSite ? realHttp_.get() : &site});
    JNI_OnLoad({settings, [this](const std::string& text) { takeHostCall(text); }, std::chrono::milliseconds(0)});
    initRenderer(static_cast<int>(windowPixels.width), static_cast<int>(windowPixels.height));
    step();
}

void Game::launchToLogin() {
    launch();
    waitFor<LayerLoginLayer>();
}

void Game::logIn() {
    tap("start");
    tap("zhanghao_dengru");
    settle();
}

void Game::playAsVeteran() {
    launchToLogin();
    // The flag is on only during this login. logIn() settles before it returns, so the server has
    // dealt with the login by the time the flag is cleared.
    server().setVeteran(true);
    logIn();
    server().setVeteran(false);
}

void Game::playAtHome() {
    playAsVeteran();
    hub().openzhuangtaiLoad();
    settle();
}

void Game::playAsNewcomer(const std::string& name) {
    launchToLogin();
    logIn();
    waitFor<eng::TextInput>()->setText(name);
    // Requests are kept across launches, so one from an earlier game may be on record. If there is
    // one, the wait is for a second.
    const std::size_t begun = requests(cmd::kBeginGame).size();
    tap("chuangjian_queding");
    stepUntil([&] { return requests(cmd::kBeginGame).size() > begun; }, "the game to begin");
    settle();
}

void Game::settle() {
    const auto isQuiet = [this] {
        catchUp();
        return !SocketManager::getInstance()->hasWaitingMessage();
    };
    // The further ticks are for a scene that the last handler asked for, and for the chat's poll.
    constexpr int kAfterTicks = 3;
    // A handler run in the further ticks may send a new request, so quiet is checked again after
    // them and the whole wait repeated if it was broken.
    do {
        stepUntil(isQuiet, "the server to fall silent");
        step(kAfterTicks);
    } while (!isQuiet());
}

server::Server& Game::server() {
    // Only a server that has never run is started on demand. One that a test has stopped stays
    // down until startServer() is called.
    if (!serverHasRun_)
        startServer();
    if (!server_)
        throw Stuck("the server is stopped");
    return *server_;
}

void Game::startServer() {
    serverHasRun_ = true;
    // The data folder belongs to the fixture, so a new server finds what the last one saved. The
    // zero heartbeat leaves the beat to beforeTick(), which goes by the game's clock.
    server_.emplace(server::Options{
        .dataFolder = serverData_.path(),
        .packFolder = packFolder(),
        .cipherKey = defaultSettings().cipherKey,
        .address = address_,
        .updateSite = useRealSite,
        .clock = [this] { return static_cast<std::int64_t>(clock.now()); },
        .utcOffset = clock.zone,
        .seed = seed,
        .heartbeat = std::chrono::seconds(0),
        .passwordRounds = 1,
        .durable = false,
    });
    // Each new server needs the interceptor again, while the records and prepared verdicts live
    // here and outlast a restart.
    server_->setInterceptor([this](int command, const JsonView& body) { return intercept(command, body); });
}

void Game::stopServer() {
    // What is under way is delivered before the server goes; the second catchUp() then lets the
    // client notice that its connections are gone.
    catchUp();
    // Set here too, so that a stop before the first launch keeps launch() from starting a server.
    serverHasRun_ = true;
    server_.reset();
    catchUp();
}

server::Character Game::savedCharacter() {
    catchUp();
    return server().character(gameData().getCharactorId());
}

void Game::editPlayer(const std::function<void(server::Player&)>& change) {
    catchUp();
    server().edit(gameData().getCharactorId(), change);
    settle();
}

void Game::push(int command, const std::string& text) {
    catchUp();
    server().push(command, text);
    settle();
}

void Game::prepareReply(int command, std::string text) {
    // Requests already on the wire are handled first, or one of them would take the verdict meant
    // for the next. Verdicts for a command queue up: after prepareReply() and swallow(), the first
    // request gets the text and the second gets no reply.
    catchUp();
    verdicts_[command].push_back(server::Verdict::answer(std::move(text)));
}

void Game::swallow(int command) {
    catchUp();
    verdicts_[command].push_back(server::Verdict::drop());
}

server::Verdict Game::intercept(int command, const JsonView& body) {
    // Recorded before the verdict is chosen, so requests() also shows those that are swallowed or
    // answered with a prepared text.
    requests_.push_back({command, body});
    std::deque<server::Verdict>& prepared = verdicts_[command];
    if (prepared.empty())
        return server::Verdict::pass();
    server::Verdict verdict = std::move(prepared.front());
    prepared.pop_front();
    return verdict;
}

std::vector<JsonView> Game::requests(int command) {
    // The interceptor sees a request only when the server handles it, so one just sent would
    // otherwise be absent.
    catchUp();
    std::vector<JsonView> bodies;
    for (const Request& request : requests_) {
        if (request.command == command)
            bodies.push_back(request.body);
    }
    return bodies;
}

JsonView Game::lastRequest(int command) {
    const std::vector<JsonView> bodies = requests(command);
    if (bodies.empty())
        throw Stuck(fmt::format("request {} was not sent, only {}", command, fmt::join(commandsSent(), " ")));
    return bodies.back();
}

std::vector<int> Game::commandsSent() {
    catchUp();
    std::vector<int> commands;
    for (const Request& request : requests_)
        commands.push_back(request.command);
    return commands;
}

void Game::forgetRequests() {
    catchUp();
    requests_.clear();
}

std::vector<JsonView> Game::hostCalls(int callType) const {
    std::vector<JsonView> calls = hostCalls_;
    std::erase_if(calls, [&](const JsonView& call) { return call["callType"].asString() != std::to_string(callType); });
    return calls;
}

void Game::takeHostCall(const std::string& text) {
    // Recorded even when the host is not to answer, so that a test can find the call and reply to
    // it itself.
    hostCalls_.push_back(parseJson(text));
    if (!hostAnswers)
        return;
    const host::HostCalls desktop({
        .answer = hostCallback,
        .credit = [this](int character, int product) { return server_ && server_->creditPurchase(character, product); },
        .openLink = [this](const std::string& url) { openedLinks.push_back(url); },
    });
    desktop.handle(text);
}

bool Game::isLoading() const {
    return shown<LoadingLayer>() != nullptr;
}

std::string Game::boxText() const {
    const auto* box = shown<CustomPopTestLayer>();
    return box ? box->find<eng::Label>("label_content")->text() : std::string();
}

void Game::waitForBox(const std::string& key) {
    const std::string text = getConfigOfchinese(key);
    stepUntil([&] { return boxText() == text; }, "a box with the text of " + key);
}

void Game::beforeTick() {
    // The beat counts from the tick at which the last one happened: after one at 10, a tick at
    // 14.9 brings none and one at 15 does. A long step brings a single beat, with no catching up
    // on those in between.
    if (server_ && clock.now() - lastHeartbeat_ >= kHeartbeatSeconds) {
        // Clears the wire first, so that the beat does not fall at a random point among messages
        // still travelling. The catchUp() below delivers what the beat sends.
        catchUp();
        lastHeartbeat_ = clock.now();
        server_->heartbeat();
    }
    catchUp();
}

void Game::catchUp() {
    if (!eng::platform().http) // No engine runs.
        return;
    const auto isQuiet = [this] {
        // The chat has a connection of its own, and counts only while its control exists.
        const MsgControl* chat = MsgControl::current();
        return eng::http().pending() == 0 && isIdle(SocketManager::getInstance()->traffic(), Service::Game, server_) &&
               (!chat || isIdle(chat->traffic(), Service::Chat, server_));
    };
    // Server and HTTP client move only when polled from this thread, so the wait has to do their
    // work as well as look at the result.
    const auto work = [&] {
        if (server_)
            server_->poll();
        eng::http().poll();
        return isQuiet();
    };
    if (!isQuiet())
        awaitReally(work, "the wire to be idle");

    // The updater's worker thread does not show in the traffic counts, so it is awaited
    // separately, and only when the scene's first child is the download screen.
    if (scene() && !scene()->children().empty()) {
        if (const auto* download = dynamic_cast<HttpDownLoad*>(scene()->children().front().get()))
            download->layer()->updater().awaitWorker();
    }
}

} // namespace test
