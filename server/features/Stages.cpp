// Where the player stands on the maps. The events are the rows of "chapter_events", and begin anew every Monday.

#include "server/features/Stages.h"

#include "rules/TimeUnits.h"
#include "server/game/Feature.h"

namespace server {
namespace {

// Takes the first row for the chapter. Without one it returns an empty view, which callers must
// test with exists() before reading a field.
JsonView eventOn(const Tables& tables, int chapter) {
    for (const JsonView& row : tables.tableRows("chapter_events")) {
        if (row["chapter"].asInt() == chapter)
            return row;
    }
    return {};
}

Json::Value starsJson(const ClearedStage& cleared) {
    return jsonObject({{"star_conditions", jsonArray(cleared.stars)}, {"rewardRec", cleared.rewardClaimed ? 1 : 0}});
}

Json::Value stageProgress(Player& me, const JsonView&) {
    Json::Value stages = jsonArray();
    for (const auto& [stage, cleared] : me.stages) {
        // Timed stages are reported by eventProgressJson instead. Ticket stages pass this test, so
        // they appear in both replies.
        if (isOfType(me.tables, cleared.chapter, DungeonType::TimedEvent))
            continue;
        // append returns a reference to the element inside the array, so the two keys below are
        // added to the stored entry and not to a copy.
        Json::Value& entry = stages.append(starsJson(cleared));
        entry["zhangjie"] = cleared.chapter;
        entry["zhanyi"] = stage;
    }
    const int furthest = furthestStage(me);
    // 0 means that no adventure stage is cleared. It is no key of the map, and at() would throw on
    // it, hence the test.
    return ok(
        {{"zhangjie", furthest != 0 ? me.stages.at(furthest).chapter : 0}, {"zhanyi", furthest}, {"data", stages}});
}

Json::Value eventEntry(int chapter, int kind, int rate, Time endTime) {
    return jsonObject({{"fbIdList", jsonArray({chapter})}, {"fbType", kind}, {"fbRate", rate}, {"endTime", endTime}});
}

/// Ticket counts by chapter. After its last ticket a chapter stays listed for as long as a star reward waits in it.
std::map<int, int> openTicketChapters(const Player& me) {
    // The order of the two loops matters: waiting rewards first enter their chapter with 0, then
    // held tickets overwrite that with the real count. With 3 tickets of number 2, chapter 302
    // ends at 3 even if a star reward also waits there; with none left it stays listed at 0.
    std::map<int, int> chapters;
    for (const auto& [stage, cleared] : me.stages) {
        if (hasAllStars(cleared) && !cleared.rewardClaimed &&
            isOfType(me.tables, cleared.chapter, DungeonType::TicketEvent))
            chapters[cleared.chapter] = 0;
    }
    for (const auto& [number, count] : me.tickets) {
        if (count > 0)
            chapters[kTicketChapterBase + number] = count;
    }
    return chapters;
}

Json::Value openEventChapters(Player& me, const JsonView&) {
    // Every event of the table shares this end: the start of the day that follows the current
    // week's last day.
    const Time weekEnd = me.world.startOfDay(me.world.firstDayOfWeek() + kDaysPerWeek);
    Json::Value events = jsonArray();
    for (const JsonView& row : me.tables.tableRows("chapter_events"))
        events.append(eventEntry(row["chapter"].asInt(), row["kind"].asInt(), row["rate"].asInt(), weekEnd));
    // A ticket chapter does not end: the client reads its "endTime" as the number of tickets.
    for (const auto& [chapter, tickets] : openTicketChapters(me))
        events.append(eventEntry(chapter, ChapterBonusKind::Ticket, 100, tickets));
    return ok({{"data", events}});
}

Json::Value eventProgress(Player& me, const JsonView&) {
    return ok({{"data", eventProgressJson(me)}});
}

const Feature kFeature([](Registry& on) {
    on.command(cmd::kStageProgress, stageProgress);
    on.command(cmd::kOpenEventChapters, openEventChapters);
    on.command(cmd::kEventProgress, eventProgress);
});

} // namespace

bool isOfType(const Tables& tables, int chapter, DungeonType::Id type) {
    const auto* row = tables.getConfigOftb_zhangjie(chapter);
    return row && row->type == type;
}

int dungeonTypeOf(const Tables& tables, int chapter) {
    return required(tables.getConfigOftb_zhangjie(chapter)).type;
}

const tb_zhanyi_ItemData& stageRow(const Tables& tables, int chapter, int stage) {
    // The chapter is checked by itself first, so getZhanYi is asked only about a chapter that
    // tb_zhanyi has.
    require(tables.getConfigOftb_zhanyi(chapter) != nullptr);
    return required(tables.getZhanYi(chapter, stage));
}

int furthestStage(const Player& player) {
    int furthest = 0;
    for (const auto& [stage, cleared] : player.stages) {
        // The map runs in ascending order of stage id, so the last match is the highest id.
        // Progress therefore relies on later adventure stages having higher ids.
        if (isOfType(player.tables, cleared.chapter, DungeonType::Adventure))
            furthest = stage;
    }
    return furthest;
}

bool hasEvent(const Tables& tables, int chapter) {
    return eventOn(tables, chapter).exists();
}

int eventRate(const Tables& tables, int chapter, ChapterBonusKind::Id kind) {
    const JsonView row = eventOn(tables, chapter);
    // An event of another kind leaves this rate at 100, so a caller can apply the result without
    // asking whether an event runs.
    return row.exists() && row["kind"].asInt() == kind ? row["rate"].asInt() : 100;
}

Json::Value eventProgressJson(const Player& player) {
    std::map<int, Json::Value> byChapter;
    for (const auto& [stage, cleared] : player.stages) {
        // A new chapter starts as a null value, which the first append turns into an array. The
        // "id" goes into the element just appended.
        if (!isOfType(player.tables, cleared.chapter, DungeonType::Adventure))
            byChapter[cleared.chapter].append(starsJson(cleared))["id"] = stage;
    }
    return jsonArray(byChapter, [](auto entry) {
        return jsonObject({{"fb_id", entry.first}, {"passId", entry.second}});
    });
}

} // namespace server
