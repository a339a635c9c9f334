/*
 * Builds the settings, folders, server, window, services and engine as one Parts, launches the
 * game on them and then drives it one step at a time. The settings are complete only after
 * startOwnServer has run, and launch hands them to the library after that. From then on step waits
 * for the Pacer, passes window events on, runs the ticks that are due and draws at most one frame.
 */
#include "host/Program.h"

#include "HostInterface.h"
#include "engine/Engine.h"
#include "engine/backend/Desktop.h"
#include "engine/backend/Offscreen.h"
#include "engine/backend/Window.h"
#include "engine/scene/Director.h"
#include "host/HostCalls.h"
#include "host/Pacer.h"
#include "server/Server.h"

#include <random>
#include <thread>

namespace host {
namespace {

namespace fs = std::filesystem;

/// The game's own folder is apart from the others, as the update site may name any file in it.
struct DataFolders {
    // Makes only the root and the game's folder. The permissions are narrowed just when
    // create_directories has made the folder, so those of an existing one are left as the player
    // set them.
    explicit DataFolders(const fs::path& root)
        : game(root / "game"), credentials(root / "credentials"), server(root / "server") {
        for (const fs::path& folder : {root, game}) {
            std::error_code error;
            if (fs::create_directories(folder, error))
                fs::permissions(folder, fs::perms::owner_all, error);
            if (error)
                throw std::runtime_error("cannot make the folder " + folder.string() + ": " + error.message());
        }
    }

    fs::path game, credentials, server;
};

/// Starts the game's own server and points the settings at it, unless they name another.
std::unique_ptr<server::Server> startOwnServer(const Options& options, const fs::path& folder, Settings& settings) {
    // A null server also tells launch to leave the credit service empty.
    if (!settings.gameHost.empty())
        return nullptr;
    auto own = std::make_unique<server::Server>(server::Options{.dataFolder = folder,
                                                                .packFolder = options.packFolder,
                                                                .cipherKey = settings.cipherKey,
                                                                .address = options.serverAddress,
                                                                .veteran = options.veteran});
    own->start();
    settings.gameHost = options.serverAddress;
    // A chat host or update address from the configuration is kept even when the game's own server
    // runs.
    if (settings.chatHost.empty())
        settings.chatHost = options.serverAddress;
    if (settings.updateUrl.empty())
        settings.updateUrl = own->updateUrl();
    return own;
}

} // namespace

/// In the order of their making: each may use those above it to its last moment.
struct Program::Parts {
    // Members are made in the order of their declaration, not of this list: the services with
    // initialisers of their own come after the window and before the engine. The engine gets plain
    // pointers to them, so they must stay declared above it, which also destroys them after it.
    explicit Parts(const Options& options)
        : settings(checkedSettings(options)), folders(options.dataFolder),
          ownServer(startOwnServer(options, folders.server, settings)),
          window("Carom", [&](eng::Size room) { return windowSize(options, room); }),
          engine({.renderer = &window.renderer(),
                  .fonts = fonts.get(),
                  .audio = audio.get(),
                  .http = http.get(),
                  .credentials = credentials.get(),
                  .clock = clock.get(),
                  .packFolder = options.packFolder,
                  .writableFolder = folders.game,
                  .language = options.language,
                  .seed = std::random_device()()}) {}

    void launch() {
        HostCalls::Services services{.answer = hostCallback, .openLink = openInBrowser};
        // The bound pointer does not own the server; Parts does. The call crosses to the server's
        // thread and waits there for the result.
        if (ownServer)
            services.credit = std::bind_front(&server::Server::creditPurchase, ownServer.get());
        JNI_OnLoad({.settings = settings, .common_java = std::bind_front(&HostCalls::handle, HostCalls(services))});
        announceSurface();
    }

    // Needed at launch and again after a lost context, each time with the output size of that
    // moment.
    void announceSurface() {
        const eng::Size pixels = window.renderer().outputSize();
        initRenderer(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    }

    /// False when the window has been closed.
    bool takeInput() {
        // Empties the queue before any tick runs. A close returns at once and leaves later events
        // unread.
        while (const std::optional<eng::Window::Event> event = window.poll()) {
            switch (*event) {
            case eng::Window::Event::Closed: return false;
            case eng::Window::Event::Minimised: enterBackground(); break;
            case eng::Window::Event::Restored: enterForeground(); break;
            case eng::Window::Event::ContextLost: announceSurface(); break;
            }
        }
        return true;
    }

    Settings settings;
    DataFolders folders;
    std::unique_ptr<server::Server> ownServer;
    eng::Window window;
    std::unique_ptr<eng::Fonts> fonts = eng::makeFonts();
    std::unique_ptr<eng::Audio> audio = eng::makeAudio();
    std::unique_ptr<eng::HttpClient> http = eng::makeHttpClient();
    std::unique_ptr<eng::Credentials> credentials = eng::makeCredentials(folders.credentials);
    std::unique_ptr<eng::Clock> clock = eng::makeClock();
    eng::Engine engine;
    // Declared last, so the time spent on building the other parts does not count as ticks that
    // are due.
    Pacer pacer{Pacer::Clock::now()};
};

Program::Program(const Options& options) : parts_(std::make_unique<Parts>(options)) {
    parts_->launch();
}

// Defined here because unique_ptr can delete Parts only where that type is complete.
Program::~Program() = default;

bool Program::step() {
    std::this_thread::sleep_until(parts_->pacer.nextTick());
    if (!parts_->takeInput())
        return false;
    // The clock is read after the input, so time spent on events counts too. With ticks of 1/60
    // second, waking 40 ms after the due time gives three ticks, those at 0, 16.7 and 33.3 ms, and
    // the next is due at 50 ms.
    const int due = parts_->pacer.takeDueTicks(Pacer::Clock::now(), eng::director().tickSeconds());
    for (int tick = 0; tick < due; ++tick)
        parts_->engine.tick();
    // However many ticks have run, one picture is drawn, and none while nothing is animating.
    if (eng::director().isAnimating()) {
        parts_->engine.draw();
        parts_->window.present();
    }
    return true;
}

} // namespace host
