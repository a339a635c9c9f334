#pragma once

#include "base/Settings.h"

#include <chrono>
#include <functional>
#include <string>

// All that passes between the library and the program that hosts it. The host makes an eng::Engine, calls JNI_OnLoad
// and initRenderer, and from then on ticks the engine. Everything but hostCallback is for the main thread.

/// What the host gives the library.
struct Host {
    Settings settings;
    /// Takes the JSON text of a numbered call (see HostCall). May be empty.
    std::function<void(const std::string& text)> common_java;
    /// How long a new game-server connection holds back its first frame.
    std::chrono::milliseconds firstFrameDelay{1000};
};

/// The numbered calls. Their JSON text carries the number as the decimal text "callType".
struct HostCall {
    enum Type : int {
        PlatformLogin = 101, ///< answered with [{"fbid": id}]
        Purchase = 102,      ///< "id", "UID", "userName"; answered with [{"result": ...}]
        Share = 104,         ///< "title", "caption", "description"; the bridge adds "filePath"
        Achievement = 105,   ///< "index"
        ReportUserId = 106,  ///< "UID"
        Score = 107,         ///< "count", "type"
        OpenLink = 108,      ///< "openUrl", "type"
        Leaderboards = 109,  ///< "type"
    };
};

/// The version of the native interface that the library speaks: 1.4.
inline constexpr int kNativeInterfaceVersion = 0x00010004;

/// Hands the host to the library, for the life of the engine. Returns kNativeInterfaceVersion.
int JNI_OnLoad(Host host);
/// The host has made a drawing surface of that many pixels. The first call launches the game; a later one means that
/// the drawing context was lost, and only restores it.
void initRenderer(int width, int height);
void enterBackground();
void enterForeground();
/// The host's answer to a numbered call. Any thread may call this.
void hostCallback(int callType, const std::string& text);

/// The host, as the library sees it.
const Host& currentHost();
/// Passes the text of a numbered call to the host. Screens use iosAndandroid::CallbackSDK.
void JNI_JaveCommon(const std::string& text);
