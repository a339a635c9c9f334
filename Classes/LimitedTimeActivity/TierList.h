#pragma once

#include "lingqujiangli/ClaimRow.h"
#include "widgets/ListScreen.h"

class Reply;

/// The base of the events that list tiers of rewards, each with its condition and its claim button.
class TierListLayer : public ListScreen {
public:
    void bind(eng::Binder& layout) override;

protected:
    /// Shows the screen, and asks for the event with that command.
    void start(const char* descriptionKey, int infoCommand);
    /// Takes the "data" of the event's reply, which is empty when the request failed.
    virtual void readTiers(const JsonView& event) = 0;
    virtual void requestReward(int index) = 0;

    void fillTier(Row& row, int index, const std::string& condition, const RewardList& rewards, bool claimable);
    /// Tells the player of a granted claim, and redraws the rows.
    void showClaimed();

private:
    void onClaimPressed(eng::Button* button);
    void rec_info(const Reply& reply);

    eng::Ref<eng::Node> shelf_, footer_;
    eng::Ref<eng::Label> title_, period_;
    ClaimRow claimRow_;
};
