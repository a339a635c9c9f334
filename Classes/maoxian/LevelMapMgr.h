#pragma once

#include "engine/core/Geometry.h"
#include "maoxian/StageProgress.h"
#include "net/Message.h"

namespace eng {
class Node;
}
struct tb_zhanyi_ItemData;

/// One running event on a chapter.
struct AliveFBInfo {
    enum Type : int { Ticket = 0, ExperienceBonus = 2, CoinBonus = 3, DropBonus = 4, EnergyRate = 5 };

    int chapterId = 0;
    int fbType = 0;
    int fbRate = 0;     ///< in percent
    double endTime = 0; ///< by the server's clock; for a Ticket chapter, the number of tickets instead
};

/// Knows where the player stands on the maps and what is selected there, opens the maps, and starts battles. It lives
/// for the whole run, since the first battle comes before the hub.
class LevelMapMgr : public eng::Object, public StageProgress {
public:
    static LevelMapMgr* GetLevelMapMgr();

    /// @name The selection
    ///@{
    void setSelectZhangJie(int chapter) { chapter_ = chapter; }
    [[nodiscard]] int getSelectZhangJie() const { return chapter_; }
    void setSelectZhanYi(int stage) { stage_ = stage; }
    [[nodiscard]] int getSelectZhanYi() const { return stage_; }
    /// A DungeonType.
    void setSelectFBType(int type) { dungeonType_ = type; }
    [[nodiscard]] int getSelectFBType() const { return dungeonType_; }
    [[nodiscard]] std::string getNameZhangJie() const;
    [[nodiscard]] std::string getNameZhanYi() const;
    /// What an event multiplies the stamina cost of the selected chapter by.
    [[nodiscard]] float getEnergyRate() const;
    /// The stamina that a stage of the selected chapter costs.
    [[nodiscard]] int energyCost(const tb_zhanyi_ItemData& stage) const;
    ///@}

    /// @name Running events, in the server's order
    ///@{
    /// Those on chapters of their own.
    [[nodiscard]] std::vector<AliveFBInfo> getLimitAliveFBInfoMap() const { return limitedEvents_; }
    /// Those on adventure chapters.
    [[nodiscard]] std::vector<AliveFBInfo> getCommonAliveFBInfoMap() const { return commonEvents_; }
    ///@}

    /// @name The road to a battle
    ///@{
    /// Opens the chapter list that CData::openMode names, asking the server first where need be.
    void send_aliveFB(bool showLoading);
    void rec_aliveFB(const Reply& reply);
    /// Asks for the reinforcements on offer; the reply opens their list.
    static void send_employInfo();
    void rec_employInfo(const Reply& reply);
    [[nodiscard]] JsonView getEmployFriendJsonData() const { return friends_; }
    [[nodiscard]] JsonView getEmployNotFriendJsonData() const { return strangers_; }
    /// Asks for the battle of the selected stage, if the player has the stamina; the reply starts it.
    void send_battleBegin(bool showLoading);
    /// The box that offers to buy stamina.
    static void showLackOfEnergy();
    ///@}

    /// @name The last battle
    ///@{
    /// The player's level and experience when it was asked for.
    [[nodiscard]] int getBattleBeginLevel() const { return beginLevel_; }
    [[nodiscard]] int getBattleBeginExp() const { return beginExperience_; }
    /// A won adventure stage also advances the progress.
    void setBattleResultJson(const JsonView& data, int chapter, int stage, int dungeonType);
    [[nodiscard]] JsonView getBattleResultJson() const { return result_; }
    void setCurBattleStar(const JsonView& flags) { resultStars_ = flags; }
    [[nodiscard]] JsonView getCurBattleStar() const { return resultStars_; }
    ///@}

    /// @name What a stage holds
    ///@{
    /// The number of its waves.
    static int getBureauByZhanYi(int chapter, int stage);
    /// The ids of its monsters, each once, the largest first.
    static std::vector<int> getFBMainMonstIDList(int chapter, int stage);
    /// Adds the sparkle that marks a star reward as waiting.
    static void showGameLevelsInfoAni(eng::Vec2 point, eng::Node* parent);
    ///@}

    /// @name Attributes
    /// Their badge, short name and display name; empty for an unknown one.
    ///@{
    static std::string getAttributesTypeIconName(int attribute);
    static std::string getAttributesTypeName(int attribute);
    static std::string getAttributesTypeDec(int attribute);
    ///@}

private:
    bool init() override;

    static void send_battleInfo();
    static void send_aliveBattleInfo();
    void rec_battleInfo(const Reply& reply);
    void rec_aliveBattleInfo(const Reply& reply);
    void rec_battleBegin(const Reply& reply);

    int chapter_ = 0;
    int stage_ = 0;
    int dungeonType_ = 0;
    int beginLevel_ = 0;
    int beginExperience_ = 0;
    bool awaitsBattle_ = false;
    JsonView friends_, strangers_, result_, resultStars_;
    std::vector<AliveFBInfo> limitedEvents_, commonEvents_;
};

/// `*LevelMapMgr::GetLevelMapMgr()`, for short.
LevelMapMgr& levelMap();
