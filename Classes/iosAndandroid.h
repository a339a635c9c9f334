#pragma once

#include "HostInterface.h"
#include "base/Json.h"
#include "engine/core/Object.h"

#include <deque>

/// The bridge to the host: numbered calls go out, and the answers to two of them come back. Main thread only.
class iosAndandroid : public eng::Object {
public:
    static iosAndandroid* GetInstance();

    /// `CallbackSDK(HostCall::OpenLink, jsonObject({{"openUrl", url}, {"type", 2}}))`. Empty texts are left out.
    /// HostCall::Share saves a picture of the running scene first.
    void CallbackSDK(int callType, Json::Value arguments = jsonObject());
    /// Takes an answer, and acts on it a second later, when the game has had time to come back to the foreground.
    void JaveCallback(int callType, std::string text);
    /// Records how a purchase ended, closes the loading overlay, and tells the player of a failure.
    void setPayResult(bool success);
    /// Whether a purchase has gone to the host and its answer has not yet been taken. Until it has, no other may start:
    /// a phone's store would charge for each.
    [[nodiscard]] bool isAwaitingPurchase() const { return awaitingPurchase_; }
    /// Lets the next purchase start. The store's late answer, should one come, ends whichever purchase waits then.
    void stopAwaitingPurchase() { awaitingPurchase_ = false; }
    /// Whether the host offers a platform login.
    [[nodiscard]] bool isWXAppInstalled() const { return true; }

private:
    struct Answer {
        int callType;
        std::string text;
    };

    void newJaveCallback();

    /// In memory only: the id in a login's answer serves as a password.
    std::deque<Answer> answers_;
    unsigned answersTaken_ = 0;
    bool awaitingPurchase_ = false;
};
