#pragma once

#include "battle/Collaborator.h"

namespace battle {

/// The tutorial's part in the battle: the lessons of the first stages, and the hints that are shown once.
class Lessons : public Collaborator {
public:
    using Collaborator::Collaborator;

    /// Before the first battle has shown the super shot, it is fought with a team made up for it.
    static bool usesDemoTeam();
    static bool areOver();
    /// No monster may die between the lesson on obstacles and the one on skills, which needs a target.
    static bool keepsMonstersAlive();

    /// Shows the lesson that is due at the start of a wave, if any.
    void showGuide();
    void removeFingerDemo();
    /// Whether the ball has touched what a lesson wanted it to avoid. The right touch completes the lesson.
    bool missesLesson(const eng::Node& touched, eng::Vec2 point);
    /// Called when a shot has ended. After a miss it puts the ball back, and is true.
    bool resetPointOfBirth();

    /// @name Hints
    ///@{
    static void onMonsterSkill();
    static void onHpProp();
    static void guideDebuffProps(int propId);
    void onTrait();
    void onWaveCleared();
    ///@}

    /// @name The result
    ///@{
    /// Tells the server of the lesson that this battle ends.
    static void sendGuideIdMsg();
    static void preventTheNoviceLead();
    /// Forgets the steps of a lost lesson, so that it is played again.
    static void preventBattleFailure();
    ///@}

private:
    void guidedEjection();
    void guideToAnger();
    void removeGuideTip();
    void guideToShowAttribute(int step);
    void guideToFatalWeakness();
    void guideToMonsterSkill();
    void showPlayerGuide();
    void guideToUseActiveSkills();
    void showSkillTip_callBack();
    void useActiveSkill_callBack();

    eng::Weak<eng::Node> finger_;
};

} // namespace battle
