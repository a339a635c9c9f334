/*
 * Asks the server for progress, running events and reinforcements, stores the replies and opens
 * the matching hub screen. The open mode decides which list is requested and is read again when
 * the event reply arrives. Running events are split by the kind of chapter they are on. Except for
 * a battle's start, handled elsewhere in this class, replies reach their handlers through the
 * listeners set in init().
 */
#include "maoxian/LevelMapMgr.h"

#include "CData.h"
#include "engine/core/Service.h"
#include "net/Requests.h"
#include "widgets/CustomPopTest.h"
#include "zhujiemian/zhujiemian.h"

namespace {

/// Whoever asked has put up the plain background for a list that may not come.
void keepHomeScenery() {
    if (hub().isOpen(HubScreen::Home))
        hub().setGameBG(true);
}

} // namespace

LevelMapMgr& levelMap() {
    return eng::service<LevelMapMgr>();
}

LevelMapMgr* LevelMapMgr::GetLevelMapMgr() {
    return &levelMap();
}

bool LevelMapMgr::init() {
    listen(cmd::kBattleStart, this, &LevelMapMgr::rec_battleBegin);
    listen(cmd::kEventProgress, this, &LevelMapMgr::rec_aliveBattleInfo);
    listen(cmd::kStageProgress, this, &LevelMapMgr::rec_battleInfo);
    listen(cmd::kReinforcements, this, &LevelMapMgr::rec_employInfo);
    listen(cmd::kOpenEventChapters, this, &LevelMapMgr::rec_aliveFB);
    return true;
}

std::string LevelMapMgr::getNameZhangJie() const {
    const tb_zhangjie_ItemData* chapter = gameData().getConfigOftb_zhangjie(chapter_);
    return chapter ? getLanguageDec(chapter->name) : std::string();
}

std::string LevelMapMgr::getNameZhanYi() const {
    const tb_zhanyi_ItemData* stage = gameData().getZhanYi(chapter_, stage_);
    return stage ? getLanguageDec(stage->name) : std::string();
}

void LevelMapMgr::setBattleResultJson(const JsonView& data, int chapter, int stage, int dungeonType) {
    result_ = data;
    // The result is kept for every kind of dungeon, but event stages must not move the adventure
    // progress.
    if (dungeonType == DungeonType::Adventure)
        advanceTo(chapter, stage);
}

void LevelMapMgr::send_aliveFB(bool showLoading) {
    const OpenMode mode = gameData().openMode;
    if (mode == OpenMode::AdventureStages) {
        // Known progress opens the map at once. Otherwise it is requested first, and
        // rec_battleInfo() opens the map.
        if (getPassZhangJie() > 0)
            hub().openMaoxianZhanchang();
        else
            send_battleInfo();
    } else if (mode == OpenMode::EventStages) {
        // Requested ahead of the chapter list, because it is the list's reply that opens the
        // screen.
        send_aliveBattleInfo();
        // Events of an earlier request are dropped now, so they are not taken for running ones
        // during the wait.
        limitedEvents_.clear();
        commonEvents_.clear();
        sendRequest(cmd::kOpenEventChapters);
        if (showLoading)
            CData::showLoading();
    }
}

void LevelMapMgr::send_battleInfo() {
    sendAndWait(cmd::kStageProgress);
}

void LevelMapMgr::send_aliveBattleInfo() {
    sendRequest(cmd::kEventProgress);
}

void LevelMapMgr::send_employInfo() {
    sendAndWait(cmd::kReinforcements);
}

void LevelMapMgr::rec_battleInfo(const Reply& reply) {
    CData::closeLoading();
    if (!reply.ok())
        return keepHomeScenery();
    // Progress and stars are stored before the map is opened, so it can be drawn from them.
    advanceTo(reply["zhangjie"].asInt(), reply["zhanyi"].asInt());
    setPassStars(reply.data());
    hub().openMaoxianZhanchang();
}

void LevelMapMgr::rec_aliveBattleInfo(const Reply& reply) {
    // A failed reply leaves the earlier progress in place and shows nothing.
    if (reply.ok())
        setAliveFBPassJsonData(reply.data());
}

void LevelMapMgr::rec_aliveFB(const Reply& reply) {
    CData::closeLoading();
    if (!reply.parsed())
        return keepHomeScenery();

    // Emptied again, so that the answers to two requests do not list each chapter twice.
    limitedEvents_.clear();
    commonEvents_.clear();
    for (const JsonView& event : reply.data()) {
        // One event may cover several chapters: the ids 3 and 12 become two entries with the same
        // type, rate and end. Ids missing from the table are skipped.
        for (const int id : event["fbIdList"].asInts()) {
            const tb_zhangjie_ItemData* chapter = gameData().getConfigOftb_zhangjie(id);
            if (!chapter)
                continue;
            // The chapter's type decides, not the event's. Only commonEvents_ is searched for the
            // stamina rate, so an event on an adventure chapter has to land there.
            auto& events = chapter->type == DungeonType::Adventure ? commonEvents_ : limitedEvents_;
            events.push_back({id, event["fbType"].asInt(), event["fbRate"].asInt(), event["endTime"].asDouble()});
        }
    }

    // The mode is that of the reply's arrival, which may differ from the one at the request.
    const OpenMode mode = gameData().openMode;
    if (mode == OpenMode::AdventureStages)
        hub().openMaoxianZhanchang();
    else if (mode == OpenMode::EventStages && !limitedEvents_.empty())
        hub().openHuodongZhanchang();
    else if (mode == OpenMode::EventStages)
        showNotice(getConfigOfchinese("notAliveFB"));
    // Also reached after a list was opened; it acts only if the home screen is still open.
    keepHomeScenery();
}

void LevelMapMgr::rec_employInfo(const Reply& reply) {
    CData::closeLoading();
    if (!reply.parsed())
        return;
    // Both lists are stored first, so the getters already return them when the screen opens.
    friends_ = reply["friend"];
    strangers_ = reply["notfriend"];
    hub().openYuanjun();
}
