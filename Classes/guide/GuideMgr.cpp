/*
 * Keeps each account's tutorial progress as one settings entry per step and opens the dialogs that
 * belong to the steps. Step states are written through store(), which also makes the step current;
 * its callers flush afterwards, once for a whole batch. The server's progress comes in through
 * setHasGuideID(), and local progress goes out through sendGuideIdMessage(). The current step
 * matters beyond this class, since MaskLayer reads it when a touch arrives.
 */
#include "guide/GuideMgr.h"

#include "CData.h"
#include "config/TableLayout.h"
#include "engine/core/Service.h"
#include "engine/scene/Director.h"
#include "engine/storage/Preferences.h"
#include "guide/GuideDialog.h"
#include "net/Requests.h"

namespace {

/// The steps that end a lesson battle, and the one-off hints. They count even with a table that lacks them.
constexpr std::array kBattleEnds{1004, 4013, 5013, 6004};
constexpr std::array kHints{20001, 20002, 20003, 20004, 21004, 20005, 20006, 20007, 20008, 20009, 20010};

// User 42 and step 1004 give "42_1004", so the user id must be known before a step is read or
// written.
std::string stepKey(int id) {
    return formatText("%d_%d", gameData().getUserId(), id);
}

std::string companionKey() {
    return formatText("%d_%s", gameData().getUserId(), "petId");
}

template <class Dialog>
Dialog* addToScene() {
    return eng::director().runningScene()->addChild(Dialog::create());
}

} // namespace

bool stepDone(int step) {
    return GuideMgr::GetInstance()->hasGuideId(step);
}

GuideMgr* GuideMgr::GetInstance() {
    return &eng::service<GuideMgr>();
}

void GuideMgr::initData() {
    const TableLayout<sGuideBase> table{
        "guide", {{"id", &sGuideBase::id}, {"dialog", &sGuideBase::dialog}, {"picture", &sGuideBase::picture}}};
    // If an id occurs twice, try_emplace keeps the first row.
    for (const sGuideBase& step : table.load(gameData().packReader()))
        guideTable_.try_emplace(step.id, step);
}

bool GuideMgr::hasGuideId(int id) const {
    return eng::preferences().getInt(stepKey(id)) != 0;
}

void GuideMgr::store(int id, int state) {
    curGuideId_ = id;
    eng::preferences().setInt(stepKey(id), state);
}

void GuideMgr::setGuideIdState(int id, int state, bool notify) {
    store(id, state);
    eng::preferences().flush();
    // After a skip, steps below the table's highest id are still stored but no longer reported. If
    // that id were 10007, step 9003 would stay local and 10007 would still be sent.
    const bool skipped = skipAll_ && !guideTable_.empty() && id < guideTable_.rbegin()->first;
    if (state != 0 && notify && !skipped)
        sendGuideIdMessage(id);
}

void GuideMgr::sendGuideIdMessage(int id) {
    sendBody(cmd::kGuideStep, jsonObject({{"guideId", id}}));
}

GuideMgr::sGuideBase GuideMgr::getGuideInfo(int id) const {
    const auto step = guideTable_.find(id);
    return step == guideTable_.end() ? sGuideBase() : step->second;
}

void GuideMgr::saveSpeGuideId(int serverStep, int id) {
    if (id < serverStep)
        store(id, 1);
}

// With server step 5003, the battle ends 1004 and 4013 become done, while 5013 and 6004 keep their
// state. No step is reopened here.
void GuideMgr::setHasGuideID(int serverStep) {
    for (const int id : kBattleEnds)
        saveSpeGuideId(serverStep, id);
    for (const auto& [id, step] : guideTable_) {
        if (!hasGuideId(id))
            saveSpeGuideId(serverStep, id);
    }
    eng::preferences().flush();
}

void GuideMgr::skipTheNoviceGuide() {
    skipAll_ = true;
    for (const auto& [id, step] : guideTable_)
        store(id, 1);
    // One message with the highest id stands for the whole table; the map is sorted, so that is
    // its last entry. An empty table sends nothing.
    if (!guideTable_.empty())
        sendGuideIdMessage(guideTable_.rbegin()->first);
    for (const int id : kBattleEnds)
        store(id, 1);
    for (const int id : kHints)
        store(id, 1);
    eng::preferences().flush();
}

void GuideMgr::setCompanionPetid(int templateId) {
    eng::preferences().setInt(companionKey(), templateId);
    eng::preferences().flush();
}

int GuideMgr::getCompanionPetid() const {
    return eng::preferences().getInt(companionKey());
}

void GuideMgr::showSkewDialog(int step, MaskLayer::eDIALOG kind, eng::Callback onClosed, eng::Vec2 shift,
                              eng::Vec2 textShift) {
    setGuideIdState(step, 1, false);
    addToScene<GuideDialog>()->showSkewUI(getGuideInfo(step).dialog, kind, std::move(onClosed), shift, textShift);
}

void GuideMgr::showGuideDialog(int step, eng::Callback onClosed) {
    setGuideIdState(step, 1, false);
    addToScene<GuideDialog>()->showUI(getGuideInfo(step).dialog, std::move(onClosed));
}

void GuideMgr::showSmallGuideDialog(int step, eng::Callback onClosed) {
    setGuideIdState(step, 1, false);
    addToScene<GuideDialog>()->showSmallUI(getGuideInfo(step).dialog, std::move(onClosed));
}

void GuideMgr::showGuidePicture(int step, eng::Callback onClosed, bool markDone, bool notify) {
    // Needed when `markDone` is false: setGuideIdState() does not run then, and the mask would act
    // on the previous step.
    setCurGuideId(step);
    if (markDone)
        setGuideIdState(step, 1, notify);
    const sGuideBase info = getGuideInfo(step);
    addToScene<GuidePicture>()->showUI(info.picture, info.dialog, std::move(onClosed));
}
