#pragma once

#include "config/Records.h"
#include "player/BattleState.h"
#include "player/GameAudio.h"

/// Holds what outlives a screen: the battle's state and the audio (its bases, in player/), the way into a battle, and a
/// few values of the run. Main thread only.
class PlayerMgr : public BattleState, public GameAudio {
public:
    enum BuyCode : int { BuyPending = -1, BuyFailed = 0, BuySucceeded = 1 };

    static PlayerMgr* GetInstance();

    /// Fades to black, and pushes the battle's scene 0.4 s later.
    static void changeBattleScene();
    /// Asks for the tutorial's first battle.
    static void setBattleDemo();

    /// The extra design height of a tall screen.
    void setScreenDv(float offset) { screenOffset_ = offset; }
    [[nodiscard]] float getScreenDv() const { return screenOffset_; }

    /// What it takes to log in again. It is never stored by this object.
    struct LoginData {
        std::string username, password;
        std::string type; ///< decimal
    };
    void setLoginData(LoginData login) { login_ = std::move(login); }
    [[nodiscard]] const LoginData& getLoginData() const { return login_; }

    /// The outcome of the store purchase that the battle's revive offer waits for.
    void setMsgBuyCode(bool ok, bool pending);
    [[nodiscard]] BuyCode getMsgBuyCode() const { return buyCode_; }

    /// The same rows for the whole run, so that they can be marked as completed.
    std::vector<AchievementInfo>& getAchievementInfoVec();
    static const std::vector<sAcRewardDec>& getAchRewardDecVec();
    /// The next milestone of achievement points to be claimed, and the points that the player has.
    void setAcRewardIndex(int index, int points);
    [[nodiscard]] int getAcRewardIndex() const { return rewardIndex_; }
    [[nodiscard]] int achievementPoints() const { return achievementPoints_; }

    static const std::vector<HelpConfig>& getHelpDataVec();

    void setPlayerLv(int level) { playerLevel_ = level; }
    [[nodiscard]] int getPlayerLv() const { return playerLevel_; }

private:
    static void changeForm();
    static void createBattleScene();

    LoginData login_;
    std::vector<AchievementInfo> achievements_;
    float screenOffset_ = 0;
    BuyCode buyCode_ = BuyPending;
    int rewardIndex_ = 0;
    int achievementPoints_ = 0;
    int playerLevel_ = 0;
};
