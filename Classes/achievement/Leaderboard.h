/*
 * Declares one screen class for leaderboards and makes four types of it with a template over
 * Board. The template hands its Board to the base class, which keeps it in board_ and looks up the
 * board's settings by it, and takes its layout from kBoardLayouts. Each type then gets a loader
 * and a host.
 */
#pragma once

#include "net/Message.h"
#include "widgets/ListScreen.h"

// The values are indices into kBoardLayouts and into the settings table in the source file, so all
// three must keep the same order.
enum class Board { Stages, Hits, Other, Spending };

/// One player on a leaderboard.
struct sRankingData {
    std::string nickname;
    int id = 0;
    int count = 0;
    // Counts from 1, one more than the index in the reply.
    int rank = 0;
    eng::Ref<heroItemData> pet;
};

/// All four leaderboards. What they differ in is a table in the source file.
class Leaderboard : public MainListScreen {
public:
    void bind(eng::Binder& layout) override;
    void onLoaded() override;
    /// Every board asks for its entries, and takes them, in the same way.
    void requestStageRanking() const;
    void receiveStageRanking(const Reply& reply);

protected:
    // Takes the board at construction because bind() already needs it to look up the settings.
    explicit Leaderboard(Board board) : board_(board) {}

private:
    static const std::array<std::pair<const char*, void (Leaderboard::*)()>, 5> kTabs;

    void showTabBar();
    void openStageRanking() { openBoard(Board::Stages); }
    void openHitsRanking() { openBoard(Board::Hits); }
    void openOtherRanking() { openBoard(Board::Other); }
    void openCostRanking() { openBoard(Board::Spending); }
    void openBoard(Board board);
    void showActivityDec();
    void addFriend(int playerId);

    int rowCount() override { return static_cast<int>(entries_.size()); }
    void fillRow(Row& row, int index) override;
    void showRank(Row& row, int rank) const;

    Board board_;
    // Replaced as a whole by each good reply; a row's index is its entry's index.
    std::vector<sRankingData> entries_;
    eng::Ref<eng::Node> nextRow_, ownGlow_, icon_, addFriend_;
    eng::Ref<eng::Label> name_, caption_, count_, rank_;
    /// For two, three and four boards.
    std::array<eng::Ref<eng::Node>, 3> tabBars_;
};

inline constexpr std::array<ScreenLayout, 4> kBoardLayouts{{
    {"ccb/out_ccb/ranking_chapter.ccbi", "ranking_hits"},
    {"ccb/out_ccb/ranking_hits.ccbi", "ranking_hits"},
    {"ccb/out_ccb/ranking_other.ccbi", "ranking_other"},
    {"ccb/out_ccb/ranking_cost.ccbi", "ranking_cost"},
}};

template <Board kBoard>
class LeaderboardOf : public Leaderboard {
public:
    // Fixed at compile time, so a Board value without a layout in the table would not compile.
    static constexpr ScreenLayout kLayout = kBoardLayouts[static_cast<std::size_t>(kBoard)];
    LeaderboardOf() : Leaderboard(kBoard) {}
};

using StageRanking_Layer = LeaderboardOf<Board::Stages>;
using StageRanking_Layer_Loader = eng::LoaderOf<StageRanking_Layer>;
using StageRanking = ScreenHost<StageRanking_Layer>;

using HitsRanking_Layer = LeaderboardOf<Board::Hits>;
using HitsRanking_Layer_Loader = eng::LoaderOf<HitsRanking_Layer>;
using HitsRanking = ScreenHost<HitsRanking_Layer>;

using OtherRanking_Layer = LeaderboardOf<Board::Other>;
using OtherRanking_Layer_Loader = eng::LoaderOf<OtherRanking_Layer>;
using OtherRanking = ScreenHost<OtherRanking_Layer>;

using CostRanking_Layer = LeaderboardOf<Board::Spending>;
using CostRanking_Layer_Loader = eng::LoaderOf<CostRanking_Layer>;
using CostRanking = ScreenHost<CostRanking_Layer>;
