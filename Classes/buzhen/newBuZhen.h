#pragma once

#include "buzhen/TeamStrip.h"
#include "widgets/ScreenFrame.h"

/// The team editor: one of the five teams at a time. A tap on a place opens the slot picker, and a hold the pet's
/// details. Its changes go to the hub's edit copy.
class newBuZhenLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/biandui_01.ccbi", "biandui_01"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    void onTouchCancelled(const eng::Touch& /*touch*/) override { press_.moved(); }

private:
    /// The templates of one of a team's four places, and its trait icon below the pages.
    struct Place {
        eng::Ref<eng::Node> block, frame, icon, attackCaption, recoveryCaption;
        eng::Ref<eng::Label> attack, recovery;
        eng::Ref<eng::Sprite> trait;
    };

    void turn(Swipe way);
    void turnByArrow(Swipe way);
    void chongzhi();
    void fanhui();
    static void changeplayer(int slot);
    /// The slot whose icon lies at a point of the window, or 0.
    [[nodiscard]] int slotAt(eng::Vec2 point) const;

    void fillPage(Row& page) const;
    void showAttInfo();

    void onEnterFinished() override;

    ScreenFrame frame_;
    TeamStrip strip_;
    PressGesture press_{this};
    /// The current press has opened a pet's details.
    bool held_ = false;
    std::array<Place, kTeamSize> places_;
    eng::Ref<eng::Node> teamBlock_, summaryBlock_, pageBackground_, leaderBadge_, left_, right_;
    eng::Ref<eng::Label> number_, hp_, skillName_, skillText_;
};
using newBuZhenLoader = eng::LoaderOf<newBuZhenLayer>;
using newBuZhen = ScreenHost<newBuZhenLayer>;
