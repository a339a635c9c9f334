#pragma once

#include "guide/MaskLayer.h"

#include <map>

/// The tutorial's memory: which of its numbered steps the logged-in account has done, kept in the settings store and
/// reported to the server. resources/tables/guide.json lists the steps.
class GuideMgr {
public:
    struct sGuideBase {
        int id = 0;
        std::string dialog;  ///< a title of the language table
        std::string picture; ///< without folder and ending
    };

    static GuideMgr* GetInstance();
    GuideMgr() { initData(); }

    /// Whether the step is done.
    [[nodiscard]] bool hasGuideId(int id) const;
    /// Makes the step the current one and stores its state, 0 for not done. With `notify` a done step is reported.
    void setGuideIdState(int id, int state, bool notify);
    static void sendGuideIdMessage(int id);
    void setCurGuideId(int id) { curGuideId_ = id; }
    [[nodiscard]] int getCurGuideId() const { return curGuideId_; }
    /// Without dialog and picture for a step that the table lacks.
    [[nodiscard]] sGuideBase getGuideInfo(int id) const;

    /// Marks as done what comes before the furthest step that the server knows of.
    void setHasGuideID(int serverStep);
    /// Marks every step as done.
    void skipTheNoviceGuide();

    /// A scripted shot has missed and must be tried again.
    void setResetState(bool missed) { resetState_ = missed; }
    [[nodiscard]] bool getResetState() const { return resetState_; }
    /// The last tutorial battle was won.
    void setBattleState(bool won) { battleState_ = won; }
    [[nodiscard]] bool getBattleState() const { return battleState_; }
    /// The template of the pet that came with the character; 0 when this device does not know it.
    void setCompanionPetid(int templateId);
    [[nodiscard]] int getCompanionPetid() const;

    /// @name Dialogs
    /// They go onto the running scene and make their step the current one. Any tap closes them and runs `onClosed`,
    /// which may be empty; make it with eng::weakCall.
    ///@{
    /// Marks the step as done without reporting it. `shift` moves the bubble from its usual place.
    void showSkewDialog(int step, MaskLayer::eDIALOG kind, eng::Callback onClosed, eng::Vec2 shift,
                        eng::Vec2 textShift);
    void showGuideDialog(int step, eng::Callback onClosed);
    void showSmallGuideDialog(int step, eng::Callback onClosed);
    void showGuidePicture(int step, eng::Callback onClosed, bool markDone, bool notify);
    ///@}

private:
    void initData();
    void store(int id, int state);
    void saveSpeGuideId(int serverStep, int id);

    std::map<int, sGuideBase> guideTable_;
    int curGuideId_ = 0;
    bool skipAll_ = false;
    bool resetState_ = false;
    bool battleState_ = true;
};

/// `GuideMgr::GetInstance()->hasGuideId(step)`, which screens ask all the time.
bool stepDone(int step);
