#pragma once

#include "buzhen/TeamStrip.h"
#include "maoxian/StageSummary.h"

/// The last screen before a battle: the stage's summary, the five teams with the hired guest, and the start button.
class yuanj_sureLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/yuanjun_02.ccbi", "yuanjuan2"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;
    bool onTouchBegan(const eng::Touch& touch) override { return touch.location.y >= strip_.area().y; }
    void onTouchEnded(const eng::Touch& touch) override { strip_.follow(swipeOf(touch)); }

private:
    void startBattle();
    void clickStartBtn() { mayStart_ = true; }
    void editTeam();
    void fanhui();

    void fillPage(Row& page) const;
    void showGuestSkill(Row& page, const heroItemData& guest) const;

    // The tutorial, in StartLessons.cpp.
    void onEnterFinished() override { showGuide(); }
    void showGuide();
    void pointAtStart(int step);
    void askForSwipe(int step, Swipe way);
    void changePreviousTeam();
    void explainStage();
    void explainFriendSkill();

    TeamStrip strip_;
    StageSummary summary_;
    /// Cleared for a while by a start, so that a second tap asks for no second battle.
    bool mayStart_ = true;
    eng::Ref<eng::Node> teamBlock_, markerBlock_, stageBlock_, buttonBlock_;
    eng::Ref<eng::Node> banner_, teamFrame_, guestBadge_, leaderCaption_, guestCaption_;
    std::array<eng::Ref<eng::Node>, kTeamSize + 1> places_;
    eng::Ref<eng::Label> stageName_, leaderSkill_, guestSkill_;
};
using yuanj_sureLoader = eng::LoaderOf<yuanj_sureLayer>;
using yuanj_sure = ScreenHost<yuanj_sureLayer>;
