#pragma once

#include "widgets/ListScreen.h"
#include "widgets/TimeText.h"

class JsonView;
class Reply;

/// The summon event: a draw for a featured pet, free now and then, and a ranking of those who draw.
class CallActivityLayer : public MainListScreen {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/callActivity.ccbi", "CallActivity"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    struct sActivityData {
        std::string nickname;
        int rank;
        int number;
    };

    void returnBtn_callBack();
    void showActivityDec();
    void freeBtn_callBack();
    void diamond_callBack();
    void rec_3006(const Reply& reply);
    void rec_3005(const Reply& reply);
    void rec_8888(const Reply& push);
    void showDrawnPet();
    void showFeaturedPet(int templateId);
    void showRanking(const JsonView& event);
    void takeFreeTime(double lastFreeDraw);
    void updateFreeTime();

    int rowCount() override { return static_cast<int>(ranking_.size()); }
    void fillRow(Row& row, int index) override;

    eng::Ref<eng::Node> stage_, controls_, starPlace_, secondRow_;
    eng::Ref<eng::Sprite> pet_;
    eng::Ref<eng::Label> petName_, freeTime_, priceLabel_, period_, timeLeft_;
    eng::Ref<eng::Label> rankRow_, ownRank_, ownScore_, champion_;
    /// Of a paid draw; empty until it has arrived.
    std::optional<int> price_;
    double freeDrawGap_ = 0;
    double lastFreeDraw_ = 0;
    FreeDrawCountdown freeDraw_;
    bool countingDown_ = false;
    /// The pet of a draw whose record has not come yet.
    std::optional<int> drawnPet_;
    std::string description_;
    std::vector<sActivityData> ranking_;
};
using CallActivityLoader = eng::LoaderOf<CallActivityLayer>;
using CallActivity = ScreenHost<CallActivityLayer>;
