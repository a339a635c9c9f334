// Admits the player to a stage, takes its price and decides what it will drop.

#include "server/features/BattleStart.h"

#include "server/features/Drops.h"
#include "server/features/Stages.h"
#include "server/game/Feature.h"

namespace server {
namespace {

constexpr int kExperiencePerStamina = 20;
constexpr int kCoinsPerStamina = 100;

/// Adventure stages open one after another, in the order of their ids.
bool isReached(const Player& me, const tb_zhanyi_ItemData& wanted) {
    const int furthest = furthestStage(me);
    for (const auto* chapter : me.tables.getZhangJieInfoDict()) {
        const auto* stages = me.tables.getConfigOftb_zhanyi(chapter->id);
        const auto liesBetween = [&](const auto* stage) { return stage->id > furthest && stage->id < wanted.id; };
        if (chapter->type == DungeonType::Adventure && stages &&
            std::any_of(stages->begin(), stages->end(), liesBetween))
            return false;
    }
    return true;
}

void admit(Player& me, const tb_zhanyi_ItemData& stage, int dungeonType) {
    // The tutorial chooses its stages itself, and goes on even when the first battle was given up.
    if (dungeonType == DungeonType::Adventure)
        require(me.inTutorial() || isReached(me, stage), "server_stageClosed");
    else if (dungeonType == DungeonType::TimedEvent)
        require(hasEvent(me.tables, stage.yid), "server_stageClosed");
    else
        me.spendTicket(stage.yid - kTicketChapterBase);

    require(me.level >= stage.need_level, "server_levelTooLow");
    me.requireBagRoom();
    me.spendStamina(
        staminaCost(stage, rateFromPercent(eventRate(me.tables, stage.yid, ChapterBonusKind::StaminaCost))));
}

/// The start of the running battle, kept in case that the connection broke before the client heard of it.
struct LastStart {
    static constexpr const char* kSection = "lastStart";

    Json::Value waves;
    bool interrupted = false;

    STORED_FIELDS(waves, interrupted)
};

Json::Value startBattle(Player& me, const JsonView& request) {
    const auto& stage = stageRow(me.tables, request["zhengjie"].asInt(), request["zhanyi"].asInt());
    const int dungeonType = dungeonTypeOf(me.tables, stage.yid);
    require(request["type"].asInt() == dungeonType);
    // A client that is in a battle reports it before it starts another, so this one has never begun, but is paid for.
    auto& battle = me.section<StartedBattle>();
    auto& last = me.section<LastStart>();
    if (std::exchange(last.interrupted, false) && battle.running && battle.stage == stage.id && !last.waves.isNull())
        return ok({{"data", last.waves}});
    admit(me, stage, dungeonType);

    const auto yield = [&](int perStamina, ChapterBonusKind::Id kind) {
        return perStamina * std::max(stage.need_energy, 1) * eventRate(me.tables, stage.yid, kind) / 100;
    };
    battle = {
        .running = true,
        .chapter = stage.yid,
        .stage = stage.id,
        .dungeonType = dungeonType,
        .experience = yield(kExperiencePerStamina, ChapterBonusKind::Experience),
        .prize = {.coins = yield(kCoinsPerStamina, ChapterBonusKind::Coins)},
    };

    Json::Value waves = jsonObject();
    for (int wave = 0; wave < waveCount(stage); ++wave) {
        if (const auto drop = rollDrop(me, stage, wave)) {
            waves[std::to_string(wave)] = drop->toJson();
            battle.prize += drop->reward();
        }
    }
    last.waves = waves;
    me.emit(event::BattleStarted{stage.yid, stage.id, dungeonType});
    return ok({{"data", waves}});
}

const Feature kFeature([](Registry& on) {
    on.command(cmd::kBattleStart, startBattle);
    on.event<event::Reconnected>([](Player& me, auto) { me.section<LastStart>().interrupted = true; });
    // Quitting the game in the middle of a battle buys no second try.
    on.event<event::LoggedIn>([](Player& me, auto) { me.section<LastStart>() = {}; });
});

} // namespace
} // namespace server
