#pragma once

#include "net/Message.h"
#include "widgets/ListScreen.h"

struct AchievementProgress;

/// Every achievement as a badge, three to a row, under the player's points and the next milestone's reward.
class Achievement_Layer : public MainListScreen {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/achievement_01.ccbi", "achievement"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;
    /// Back to the other menu.
    void onEventReturnClick() override;
    void receiveAchievement(const Reply& reply);

private:
    static constexpr int kColumns = 3;

    int rowCount() override { return (badges_ + kColumns - 1) / kColumns; }
    void fillRow(Row& row, int index) override;
    void onRowTapped(int index, eng::Vec2 point) override;
    /// From the first column to that of a badge.
    [[nodiscard]] eng::Vec2 shiftOf(int badge) const;

    static void requestAchievement();
    /// Marks what is complete, for the rest of the run, and counts it.
    static int updateAchievementInfoVec(const AchievementProgress& progress);
    void refsherRewardBtn();
    void reward();
    void receiveAcReward(const Reply& reply);

    eng::Ref<eng::Node> secondBadge_, header_;
    eng::Ref<eng::Label> badgeName_, count_, countMax_, pointsLabel_, milestone_;
    eng::Ref<eng::Button> claim_;
    /// The badges shown: none until the server has answered.
    int badges_ = 0;
    int points_ = 0;
};
using Achievement_Layer_Loader = eng::LoaderOf<Achievement_Layer>;
using Achievement = ScreenHost<Achievement_Layer>;
