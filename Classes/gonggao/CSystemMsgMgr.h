#pragma once

#include "gonggao/CSpellNode.h"
#include "net/Message.h"

#include <array>
#include <deque>

/// One broadcast about a player.
struct CBseeMsgArr {
    enum Kind : int { CTempMsg, CConsumeMsg, CVipMsg, CDevelopMsg, CUnlockAchievementMsg, CRechargeMsg, CPlayerLvMsg };

    /// A new row that shows the message.
    [[nodiscard]] CSpellNode* getSpellNode() const;

    Kind kind = CTempMsg;
    /// The first is the player's name, or for CTempMsg the whole text.
    std::array<std::string, 3> parameters;
};

/// Queues the server's broadcasts for the hub's marquee. Those pushed before its first use are lost.
class CSystemMsgMgr : public eng::Object {
public:
    static CSystemMsgMgr* GetInstance();

    /// The oldest message, which stays queued; null when there is none.
    [[nodiscard]] const CBseeMsgArr* getFrontMsg() const { return queue_.empty() ? nullptr : &queue_.front(); }
    /// Drops the oldest message, if any.
    void msgScrollOver();

private:
    bool init() override;
    void onRecive_10086(const Reply& push);

    std::deque<CBseeMsgArr> queue_;
};
