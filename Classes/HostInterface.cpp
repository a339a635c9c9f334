/*
 * Passes the host's calls on to the application object and the library's calls back to the host.
 * The host is kept as an engine service that JNI_OnLoad fills and currentHost reads.
 */
#include "HostInterface.h"

#include "GameApplication.h"
#include "engine/Platform.h"
#include "engine/core/MainThread.h"
#include "engine/core/Notifications.h"
#include "engine/core/Service.h"
#include "engine/scene/Director.h"
#include "iosAndandroid.h"

int JNI_OnLoad(Host host) {
    eng::service<Host>() = std::move(host);
    return kNativeInterfaceVersion;
}

void initRenderer(int width, int height) {
    if (eng::director().hasFrame()) {
        eng::platform().renderer->restore();
        eng::notifications().post("event_come_to_foreground");
        return;
    }
    // Must precede onLaunched, which fits the design to this size.
    eng::director().setFrameSize(eng::Size(width, height));
    eng::service<GameApplication>().onLaunched();
}

void enterBackground() {
    eng::service<GameApplication>().onBackground();
}

void enterForeground() {
    eng::service<GameApplication>().onForeground();
}

void hostCallback(int callType, const std::string& text) {
    // The text is captured by value, because the caller's string may be gone when the main thread
    // runs this.
    eng::runOnMainThread([callType, text] { iosAndandroid::GetInstance()->JaveCallback(callType, text); });
}

const Host& currentHost() {
    return eng::service<Host>();
}

void JNI_JaveCommon(const std::string& text) {
    if (const auto& call = currentHost().common_java)
        call(text);
}
