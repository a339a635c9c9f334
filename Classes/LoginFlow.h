#pragma once

#include "net/Message.h"

namespace eng {
class Node;
}

#include <optional>

/// Takes the player from a login to character creation or into the game, and back in after the connection was lost.
/// CData owns it, and is the way to it.
class LoginFlow : public eng::Object {
public:
    void SendLoginIn(int type, const std::string& userName, const std::string& password);
    void SendBeginGame();
    void Reconnect();
    void ShowSocketErrorMessage();

private:
    bool init() override;

    void ReceiveLoginData(const Reply& reply);
    void Rec_BeginGame(const Reply& reply);
    void receiveReconnect(const Reply& reply);

    void showThinkingTip();
    void WaitConnect();
    void showConnectTip();
    /// Stops the timers of Reconnect, and closes the loading overlay.
    void endWaiting();

    /// What is still to be answered. A reconnect asks again, or the player would be left on a screen that waits.
    std::optional<Json::Value> openLogin_;
    bool beginGameOpen_ = false;
    /// The scene that asked for the first battle, and has nothing else to offer until that begins.
    eng::Weak<eng::Node> awaitsDemo_;
};

/// Replaces the running scene with the hub's, and connects the customer-service chat.
void enterHub();
/// Logs in afresh to the account that this run last logged in to.
void logInAgain();
