#pragma once

#include "base/Commands.h"
#include "widgets/ListScreen.h"

class Reply;

/// One reward of a daily target, of either event.
struct RewardItemObj {
    int kind = 0;  ///< a TargetRewardKind
    int value = 0; ///< the amount of a currency, or else an id
    int count = 0; ///< shown of materials only
};

/// The popup of the targets for what the player has spent, or bought, today.
class DailyTargetsLayer : public ListScreen {
public:
    /// What tells the two events apart.
    struct Event {
        int infoCommand, claimCommand;
        /// The reply's member with today's amount.
        const char* amount;
        /// The layout's member with the claim button's caption.
        const char* caption;
    };

    explicit DailyTargetsLayer(const Event& event) : event_(event) {}

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    struct Target {
        int targetPoint = 0;
        /// The reply calls this "canReward".
        bool claimed = false;
        std::vector<RewardItemObj> rewards;
    };

    void closeForm();
    void click_receive(int index);
    void rec_info(const Reply& reply);
    void rec_claim(const Reply& reply);

    int rowCount() override { return static_cast<int>(targets_.size()); }
    void fillRow(Row& row, int index) override;

    Event event_;
    std::array<eng::Ref<eng::Node>, 3> slots_;
    eng::Ref<eng::Label> progress_, claimCaption_;
    eng::Ref<eng::Button> claim_;
    eng::Ref<eng::Node> footnote_;
    std::vector<Target> targets_;
    int amountToday_ = 0;
    /// The row whose claim awaits its reply.
    std::optional<int> claiming_;
};

struct EveryDayPayLayer : DailyTargetsLayer {
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/everyDayPay.ccbi", "everyDayPay"};
    EveryDayPayLayer()
        : DailyTargetsLayer({cmd::kDailyPayInfo, cmd::kClaimDailyPay, "dayPay", "everyDayPay_receive"}) {}
};
using EveryDayPayLoader = eng::LoaderOf<EveryDayPayLayer>;
using EveryDayPay = ScreenHost<EveryDayPayLayer>;

struct EveryDayRechargeLayer : DailyTargetsLayer {
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/everyDayRecharge.ccbi", "everyDayRecharge"};
    EveryDayRechargeLayer()
        : DailyTargetsLayer(
              {cmd::kDailyRechargeInfo, cmd::kClaimDailyRecharge, "dayRecharge", "everyDayRecharge_receive"}) {}
};
using EveryDayRechargeLoader = eng::LoaderOf<EveryDayRechargeLayer>;
using EveryDayRecharge = ScreenHost<EveryDayRechargeLayer>;
