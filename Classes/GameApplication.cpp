/*
 * Launches the game and carries it through the background. Launch sets the search paths, fits the
 * design to the frame, makes the game data and then shows the first screen. Animation and sound
 * stop in the background and resume on return.
 */
#include "GameApplication.h"

#include "CData.h"
#include "PlayerMgr.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "net/SocketManager.h"
#include "updateDown/HttpDownLoad.h"

namespace {

constexpr float kTickSeconds = 1.F / 60;

void fitDesignToFrame(eng::Director& director) {
    const eng::Size frame = director.frameSize();
    // Compares the two aspect ratios by cross-multiplying, without a division. For a design of 2
    // by 3, a frame of 3 by 4 gives 4 * 2 = 8 < 3 * 3 = 9, so it counts as wide.
    const bool isWide = frame.height * kDesignSize.width < frame.width * kDesignSize.height;
    director.setDesign(kDesignSize, isWide ? eng::Fit::ShowAll : eng::Fit::FixedWidth);
    // A window that has no bars now gets them when it is resized.
    director.setBorderPicture("ccbResources/heibian.png");
}

} // namespace

bool GameApplication::onLaunched() {
    // Must come first, because the game data reads its tables through the same file service.
    eng::files().setSearchPaths({eng::platform().language, "Default"});
    eng::Director& director = eng::director();
    fitDesignToFrame(director);
    // The game data must be there before the first layout is read: it translates the labels.
    CData::getCData();
    PlayerMgr::GetInstance()->setScreenDv(director.screenOffset());
    director.setTickSeconds(kTickSeconds);
    director.replaceScene(eng::Scene::create(HttpDownLoad::create()));
    return true;
}

void GameApplication::onBackground() {
    eng::director().setAnimating(false);
    eng::audio().pauseMusic();
    eng::audio().pauseEffects();
    eng::director().setPaused(true);
}

void GameApplication::onForeground() {
    eng::director().setPaused(false);
    eng::director().setAnimating(true);
    eng::audio().resumeMusic();
    eng::audio().resumeEffects();

    const ServerState state = SocketManager::getInstance()->GetServerState();
    // A live connection needs nothing and NoConnection is left alone; any other state leads to a
    // reconnect.
    if (state != ServerState::Connected && state != ServerState::NoConnection)
        gameData().Reconnect();
}
