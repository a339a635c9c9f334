#pragma once

#include "battle/Collaborator.h"
#include "net/Message.h"

#include <optional>

namespace battle {

/// What the battle has to say to the game server, which is its result and the wish for a revive, with the boxes that
/// lead there and the way out that follows.
class Exchanges : public Collaborator {
public:
    using Collaborator::Collaborator;

    void listen();

    /// Reports the battle as it stands, unless it has been reported.
    void showBattleOverTip();
    void askToLeave();
    void closeVictory();

    /// Offers the revive.
    void gameReviveUI();
    void requestRevive();
    void askToGiveUp();

private:
    enum class Revive { None, Requested, InDoubt };

    void requestBattleResult();
    void receiveBattleResult(const Reply& reply);
    void showVictory(const JsonView& result);
    void leaveDefeated();
    void receiveReviveMsg(const Reply& reply);
    /// Without a reply only the balance tells whether the revive was paid for; asking again could pay twice.
    void doubtRevive();
    void settleRevive();
    void refuseRevive();
    void receiveReconnect();

    void showLoading();
    void closeLoading();

    /// Kept from the first request on, so that any further one says the same.
    std::optional<Json::Value> report_;
    bool resultReceived_ = false;
    Revive revive_ = Revive::None;
    int crystalsBeforeRevive_ = 0;
};

} // namespace battle
