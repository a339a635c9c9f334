#pragma once

#include "lingqujiangli/ClaimRow.h"
#include "lingqujiangli/older/OlderClaim.h"
#include "widgets/ListScreen.h"

/// A panel of the older hub that lists the unclaimed rows of a table whose keys are goals: levels, or login days.
class GoalPanel : public ListScreen {
public:
    /// What tells the two panels apart.
    struct Goals {
        int rewardType;
        const char* description;
        int command;
        const char* keyMember;  ///< of the request
        const char* maskMember; ///< of the reply
        int rewardManager::*claimed;
        BadgeRefresher refreshBadge;
        int (*reached)();
        std::string (*title)(int goal);
        /// In place of the template's anchor.
        std::optional<eng::Vec2> titleAnchor;
    };

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

protected:
    explicit GoalPanel(const Goals& goals) : goals_(goals) {}

private:
    void findUnclaimed();
    int rowCount() override { return static_cast<int>(unclaimed_.size()); }
    void fillRow(Row& row, int index) override;
    void reward_rec(eng::Node* sender);
    void receiveClaim(const Reply& reply);

    const Goals& goals_;
    ClaimRow claimRow_;
    std::vector<eng::Ref<rewardDataObj>> unclaimed_;
};

class reward_lvUpLayer : public GoalPanel {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/jiangli_02.ccbi", "jiangli_02"};
    reward_lvUpLayer();
};
using reward_lvUpLoader = eng::LoaderOf<reward_lvUpLayer>;
using reward_lvUp = ScreenHost<reward_lvUpLayer>;

class reward_totalLoginLayer : public GoalPanel {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/jiangli_04.ccbi", "jiangli_04"};
    reward_totalLoginLayer();
};
using reward_totalLoginLoader = eng::LoaderOf<reward_totalLoginLayer>;
using reward_totalLogin = ScreenHost<reward_totalLoginLayer>;
