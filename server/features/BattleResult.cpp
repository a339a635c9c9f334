// The end of a battle: revives, the stars, and all that a win pays.

#include "server/features/BattleStart.h"
#include "server/features/Friendships.h"
#include "server/features/Hire.h"
#include "server/features/Praise.h"
#include "server/features/Stages.h"
#include "server/features/StarJudge.h"
#include "server/game/Feature.h"

namespace server {
namespace {

// Added to the prize on the first clear of the last stage of an adventure chapter.
constexpr int kChapterCrystals = 30;

/// What became of the battle that was started last. It is kept for a client that asks again after a reconnect.
struct BattleOutcome {
    static constexpr const char* kSection = "battleOutcome";

    // Counted here with each paid revive and read back by performanceOf, so it must start from
    // zero for each new battle.
    int revives = 0;
    Json::Value victory;            ///< the reply's "data"; null unless the battle was won
    std::set<int> firstOfTheirKind; ///< the pets won that were new to the collection

    STORED_FIELDS(revives, victory, firstOfTheirKind)
};

// Revives come from the server's own count, the other figures from the report. It reads the Hire
// section, so it has to run before takeResult clears that.
Performance performanceOf(Player& me, const JsonView& report) {
    Performance battle{
        .turns = report["totalRounds"].asInt(),
        .hpPercent = report["hpRatio"].asInt(),
        .bestCombo = report["maxBatter"].asInt(),
        .totalCombo = report["totalBatter"].asInt(),
        .weakPointHits = report["attackWeaknessNum"].asInt(),
        .skillsUsed = report["useSkillNum"].asInt(),
        .revives = me.section<BattleOutcome>().revives,
    };
    for (const Pet* pet : me.team())
        battle.team.push_back(me.templateOf(*pet));
    // An owner id of 0 means that no pet was hired. A hired pet counts as a member of the team
    // when the stars are judged.
    if (const auto& hire = me.section<Hire>(); hire.ownerId != 0)
        battle.team.push_back(me.templateOf(hire.pet));
    return battle;
}

// The last stage is the one at the back of the chapter's list. The type is tested first, so the
// list is looked up for adventure chapters only.
bool endsAdventureChapter(const Tables& tables, const StartedBattle& battle) {
    return battle.dungeonType == DungeonType::Adventure &&
           tables.getConfigOftb_zhanyi(battle.chapter)->back()->id == battle.stage;
}

/// Keeps the flags unless an earlier battle had more stars.
void recordStars(Player& me, const StartedBattle& battle, const std::array<int, 3>& flags, Json::Value& data) {
    // Creates the entry on a first clear, which is why settleVictory must look for the stage
    // before it calls this.
    ClearedStage& cleared = me.stages[battle.stage];
    // The earlier result is written out before it can be replaced below: "star" is the old count,
    // "curStar" that of this battle.
    data["star"] = starCount(cleared.stars);
    data["oldStar_conditions"] = jsonArray(cleared.stars);
    data["curStar"] = starCount(flags);
    data["star_conditions"] = jsonArray(flags);
    data["rewardRec"] = cleared.rewardClaimed ? 1 : 0;

    cleared.chapter = battle.chapter;
    // Flags are replaced as a set, never merged. Old flags 1,0,1 give way to 0,1,1 because a tie
    // favours the newer battle, while 1,0,0 would leave them alone.
    if (starCount(flags) >= starCount(cleared.stars))
        cleared.stars = flags;
    data["alivePassInfo"] = eventProgressJson(me);
}

void payPrize(Player& me, const Reward& prize, int experience, Json::Value& data) {
    const std::vector<int> petIds = me.grant(prize);
    me.gainExperience(experience);

    // A copy, so the real collection stays untouched. Inserting into it also means that of two new
    // pets with the same template only the first is marked as new.
    std::set<int> known = me.collection;
    for (const int id : petIds) {
        if (known.insert(me.pet(id).templateId).second)
            me.section<BattleOutcome>().firstOfTheirKind.insert(id);
    }
    std::vector<int> items;
    // Turns counts into a flat list with one entry per piece: two of material 12 and one of 13
    // become 12, 12, 13.
    for (const auto& [id, count] : prize.materials)
        items.insert(items.end(), count, id);

    data["money"] = prize.coins;
    data["gold"] = prize.crystals;
    data["exp"] = experience;
    data["petIdList"] = jsonArray(petIds);
    data["stuffIdDict"] = jsonArray(items);
}

/// Returns the "pointData", which is empty without a reinforcement.
Json::Value payFriendPoints(Player& me) {
    const auto& hire = me.section<Hire>();
    const Player* owner = me.world.findPlayer(hire.ownerId);
    if (!owner)
        return jsonObject();

    // Decides the number of points, and the same value goes into both the grant and the reply, so
    // the client shows what was paid.
    const bool isFriend = areFriends(me, owner->id);
    me.grant({.points = hirePoints(isFriend)});
    return jsonObject({{"friendPoint", hirePoints(isFriend)},
                       {"friendId", owner->id},
                       {"name", owner->name},
                       {"lv", owner->level},
                       {"time", owner->lastLogin},
                       {"isFriend", isFriend},
                       {"petObj", petJson(*owner, hire.pet)}});
}

// The order matters: the stars are judged and the first clear is noted before recordStars stores
// the stage, and the event goes out once everything has been paid.
Json::Value settleVictory(Player& me, const StartedBattle& battle, const JsonView& report) {
    const Performance performance = performanceOf(me, report);
    const auto flags = judgeStars(stageRow(me.tables, battle.chapter, battle.stage), performance);
    const bool firstClear = !me.stages.contains(battle.stage);

    // A copy, so that the chapter bonus does not alter the prize stored with the battle.
    Reward prize = battle.prize;
    if (firstClear && endsAdventureChapter(me.tables, battle))
        prize.crystals += kChapterCrystals;

    Json::Value data =
        jsonObject({{"zhangjie", battle.chapter}, {"zhanyi", battle.stage}, {"fbType", battle.dungeonType}});
    recordStars(me, battle, flags, data);
    payPrize(me, prize, battle.experience, data);
    data["pointData"] = payFriendPoints(me);
    // The question waits for a perfect win on which the client's one message box is not needed for crystals.
    data["OpenPraise"] = starCount(flags) == std::ssize(flags) && prize.crystals == 0 ? askForRating(me) : "";

    me.emit(event::BattleWon{battle.chapter, battle.stage, battle.dungeonType, starCount(flags), firstClear,
                             performance.bestCombo, performance.totalCombo, performance.weakPointHits,
                             performance.skillsUsed});
    return data;
}

/// The pushes that went with the first reply were lost with it.
void pushWinningsAgain(Player& me, const BattleOutcome& outcome) {
    std::vector<Json::Value> pets;
    for (const int id : JsonView(outcome.victory)["petIdList"].asInts()) {
        // A pet may have left the bag since the win and is then skipped. The "newCollect" mark
        // comes from the stored set, because the collection no longer tells which pets were new.
        if (me.pets.contains(id))
            pets.emplace_back(petJson(me, me.pet(id)))["newCollect"] = outcome.firstOfTheirKind.contains(id) ? 1 : 0;
    }
    for (Json::Value& message : petChangeMessages(pets))
        me.push(cmd::kPetsChanged, std::move(message));
    // This and the next message describe the current state, so sending them again pays nothing
    // twice.
    me.push(cmd::kMaterials, materialsMessage(me));
    me.push(cmd::kPlayerInfo, playerInfoMessage(me));
}

// The first report of a running battle settles it. A repeated report finds the flag cleared and
// gets the stored victory again, with its pushes but without another payment. A lost battle leaves
// the victory null and is answered with a failure, however often it is reported.
Json::Value takeResult(Player& me, const JsonView& report) {
    auto& battle = me.section<StartedBattle>();
    auto& outcome = me.section<BattleOutcome>();
    // Reads and clears the flag in one step, before anything is paid.
    if (std::exchange(battle.running, false)) {
        if (report["result"].asBool())
            outcome.victory = settleVictory(me, battle, report);
        // Cleared after a loss as well as a win, but only after settleVictory, which needs the
        // hired pet for the stars and its owner for the friendship points.
        me.section<Hire>() = {};
    } else if (!outcome.victory.isNull()) {
        pushWinningsAgain(me, outcome);
    }
    return outcome.victory.isNull() ? failure() : ok({{"data", outcome.victory}});
}

Json::Value revive(Player& me, const JsonView&) {
    // Comes before the payment, so that no crystals are taken when no battle is running.
    require(me.section<StartedBattle>().running);
    me.spendCrystals(kRevivePrice);
    ++me.section<BattleOutcome>().revives;
    return ok();
}

const Feature kFeature([](Registry& on) {
    on.command(cmd::kBattleResult, takeResult);
    on.command(cmd::kRevive, revive);
    // Drops the revives and the victory of the previous battle. When startBattle merely repeats
    // the waves of an interrupted start it emits no such event, so revives already paid for remain
    // counted.
    on.event<event::BattleStarted>([](Player& me, auto) { me.section<BattleOutcome>() = {}; });
});

} // namespace
} // namespace server
