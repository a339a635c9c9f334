#pragma once

#include "zhujiemian/StartRequests.h"

class zhujiemian;

/// The hub's start, and its handlers for what concerns the whole run.
class HubSession : public eng::Object {
public:
    /// The hub owns this object.
    explicit HubSession(zhujiemian& hub) : hub_(hub) {}

    /// Asks for everything that the hub shows. The bulletins' reply opens the first screen.
    void start();
    /// After a new login, asks again for what the old connection left unanswered.
    void resume() { requests_->repeatUnanswered(); }
    /// True until the home page has opened for a player who is still in the tutorial.
    [[nodiscard]] bool waitingForBulletins() const { return waitingForBulletins_; }

    void openDailyTaskMsg();
    void requestFriends();
    void requestAchievement();

private:
    bool init() override;
    static void send_receipt(const std::string& receipt);

    void rec_1017(const Reply& reply);
    void rec_1100(const Reply& reply);
    void rec_vipInfo(const Reply& reply);
    void rec_receipt(const Reply& reply);
    void receiveAchievement(const Reply& reply);
    void achievment(const Reply& push);
    void Billboard(const Reply& push);
    void disconnect();
    /// The account was logged in elsewhere. There is nothing to do until the server asks for a new login.
    void repeatLogin() {}

    zhujiemian& hub_;
    eng::Ref<StartRequests> requests_;
    bool waitingForBulletins_ = true;
    bool friendsRequested_ = false;
};
