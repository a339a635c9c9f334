#pragma once

#include "base/Json.h"

#include <array>
#include <map>

/// Which of a stage's three conditions have been met: 1 for each that has.
using StarFlags = std::array<int, 3>;

/// How far the player has come on the maps, and with how many stars. A part of LevelMapMgr.
class StageProgress {
public:
    /// @name The adventure map
    ///@{
    /// The furthest chapter and stage passed; 0 until known.
    [[nodiscard]] int getPassZhangJie() const { return passedChapter_; }
    [[nodiscard]] int getPassZhanYi() const { return passedStage_; }
    [[nodiscard]] bool getIsPassByZhangJie(int chapter) const;
    [[nodiscard]] bool getIsPassByZhanYi(int chapter, int stage) const;
    /// How many chapters, or stages of a chapter, a list shows: those passed and the next.
    [[nodiscard]] int getZhangJieShowCount() const;
    [[nodiscard]] int getZhanYiShowCount(int chapter) const;
    ///@}

    /// @name The stars of adventure and ticket stages
    ///@{
    [[nodiscard]] StarFlags getFBPassStar(int chapter, int stage) const;
    /// `values` are the three flags and then whether the star reward was claimed; missing ones count as 0.
    void setFBPassStar(int chapter, int stage, const std::vector<int>& values);
    [[nodiscard]] bool getCanRecFBPassStarReward(int chapter, int stage) const;
    ///@}

    /// @name Timed events
    ///@{
    /// Replaces all of it with the server's array of {"fb_id", "passId"}.
    void setAliveFBPassJsonData(const JsonView& chapters);
    [[nodiscard]] bool getAliveIsPassByZhangJie(int chapter) const;
    [[nodiscard]] bool getAliveIsPassByZhanYi(int chapter, int stage) const;
    [[nodiscard]] StarFlags getAliveStar(int chapter, int stage) const;
    /// Gives a passed stage the first three values as its flags, and marks its star reward as claimed.
    void setAliveStar(int chapter, int stage, const std::vector<int>& values);
    [[nodiscard]] bool getCanRecAliveStarReward(int chapter, int stage) const;
    ///@}

protected:
    /// Progress never goes back.
    void advanceTo(int chapter, int stage);
    /// Replaces every star record with the server's array of {"zhangjie", "zhanyi", "star_conditions", "rewardRec"}.
    void setPassStars(const JsonView& stages);

private:
    struct StarRecord {
        StarFlags flags{};
        bool claimed = false;
    };
    /// The server may list an event stage more than once: its first record says whether its star reward waits, and
    /// its last one which stars it has.
    struct EventStage {
        StarFlags flags{};
        bool claimable = false;
    };
    /// By chapter and stage.
    using StarRecords = std::map<std::pair<int, int>, StarRecord>;
    using EventStages = std::map<std::pair<int, int>, EventStage>;

    static StarRecord recordOf(const JsonView& stage);
    static StarRecord find(const StarRecords& records, int chapter, int stage);
    static bool isClaimable(const StarRecord& record);

    int passedChapter_ = 0;
    int passedStage_ = 0;
    StarRecords stars_;
    EventStages eventStages_;
};
