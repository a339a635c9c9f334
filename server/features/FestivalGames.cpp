// The limited-time events that are played: the summon event, the fortune cat and egg smashing.

#include "rules/SummonPrice.h"
#include "rules/TimeUnits.h"
#include "server/features/Festival.h"
#include "server/game/Feature.h"
#include "server/game/Weights.h"

namespace server {
namespace {

// Runs three games of chance on top of the shared festival helpers. A play reads its event's row
// from limited_events, checks the request, takes the price or a free turn, draws by chance, grants
// the result and replies with the new state. Progress lives in stored sections: points and cat
// plays start again each week and hammers each day, while the time of the last free summon stays.
// The info commands use the same helper functions as the plays, so what they show agrees with what
// a play will charge.
constexpr int kPointsPerDraw = 10;
constexpr int kRanksShown = 10;

struct SummonScore {
    static constexpr const char* kSection = "summonEventScore";
    int day = 0;
    int points = 0;
    STORED_FIELDS(day, points)
};
// Has no "day", because the wait between free summons is not tied to the week: what is left of it
// on Sunday still has to pass on Monday.
struct FreeSummon {
    static constexpr const char* kSection = "summonEventFreeDraw";
    Time last = 0;
    STORED_FIELDS(last)
};
struct CatPlays {
    static constexpr const char* kSection = "fortuneCat";
    int day = 0;
    int plays = 0;
    STORED_FIELDS(day, plays)
};
/// The day's free hammers do not pile up, so only those used are counted.
struct HammersUsed {
    static constexpr const char* kSection = "hammersUsed";
    int day = 0;
    std::map<int, int> byEgg;
    STORED_FIELDS(day, byEgg)
};

int summonScoreOf(Player& player) {
    // Divides first, so the score is a multiple of 10 like that of real draws: level 20 gives 20 /
    // 3 * 10 = 60. Below level 3 it is 0, which keeps the player out of the ranking.
    return player.seeded ? player.level / 3 * kPointsPerDraw : weeklySection<SummonScore>(player).points;
}

Json::Value summonInfo(Player& me, const JsonView&) {
    const JsonView event = eventRow(me.tables, EventId::SummonEvent);
    const Ranking ranking = rankPlayers(me.world, summonScoreOf);
    Json::Value best = jsonArray();
    // With fewer than ten ranked players the list is simply shorter: four players give four
    // entries.
    for (int place = 0; place < std::min<int>(std::ssize(ranking), kRanksShown); ++place) {
        best.append(jsonObject(
            {{"rank", place + 1}, {"nickname", ranking[place].player->name}, {"number", ranking[place].score}}));
    }
    // The "title" given here takes the place of the row's own: it carries the name of the player
    // in first place, or an empty text while nobody has points.
    return eventReply(me.world, event,
                      {{"gapTime", event["gapTime"].asInt()},
                       {"freeTime", me.section<FreeSummon>().last},
                       {"showPet", jsonArray({event["pets"][0]["id"].asInt()})},
                       {"gold", event["gold"].asInt()},
                       {"rank", best},
                       {"playerRank", rankOf(ranking, me)},
                       {"points", summonScoreOf(me)},
                       {"title", ranking.empty() ? "" : ranking.front().player->name}});
}

Json::Value summon(Player& me, const JsonView& request) {
    const JsonView event = eventRow(me.tables, EventId::SummonEvent);
    const int drawType = request["drawType"].asInt();
    // A reference into the section, so the assignment below is what stores the new time. After a
    // paid draw the reply repeats the old time.
    Time& lastFree = me.section<FreeSummon>().last;
    // Comes before the payment and before the free draw is used up, so a player whose bag is full
    // loses neither.
    me.requireBagRoom();
    if (drawType == EventDraw::Free) {
        // The gap is given in hours: a gapTime of 24 means 24 * 3600 = 86400 seconds since the
        // last free draw.
        require(me.world.now() >= lastFree + event["gapTime"].asInt() * kSecondsPerHour, kAlreadyClaimed);
        lastFree = me.world.now();
    } else {
        require(drawType == EventDraw::Paid);
        me.spendCrystals(event["gold"].asInt());
    }
    // A free draw earns the same 10 points as a paid one.
    weeklySection<SummonScore>(me).points += kPointsPerDraw;
    const int petId = me.addPet(pickByWeight(me.world, event["pets"])["id"].asInt()).id;
    me.emit(event::PetsDrawn{DrawType::Super, {petId}});
    return ok({{"petId", petId}, {"drawType", drawType}, {"freeTime", lastFree}});
}

/// Nothing after the last play, which reads as a price of 0.
JsonView nextCatPlay(Player& me) {
    // The number of plays this week is also the index of the next one: after 2 plays, plays[2] is
    // the third.
    return eventRow(me.tables, EventId::FortuneCat)["plays"][weeklySection<CatPlays>(me).plays];
}

Json::Value catInfo(Player& me, const JsonView&) {
    const JsonView next = nextCatPlay(me);
    return eventReply(me.world, eventRow(me.tables, EventId::FortuneCat),
                      {{"neddGold", next["price"].asInt()}, {"maxGold", next["most"].asInt()}});
}

Json::Value playCat(Player& me, const JsonView& request) {
    // Fetched before the count goes up, so that the price and the range of the win belong to the
    // same play.
    const JsonView play = nextCatPlay(me);
    require(play.exists(), "PlutusCatMaxLevel");
    me.spendCrystals(play["price"].asInt());
    const int won = me.world.random(play["least"].asInt(), play["most"].asInt());
    me.grant({.crystals = won});
    // Has to happen before catInfo builds the reply, which then shows the price and the highest
    // win of the following play.
    ++weeklySection<CatPlays>(me).plays;
    Json::Value reply = catInfo(me, request);
    reply["data"]["getGold"] = won;
    return reply;
}

// The caller must pass an egg type from 1 to the number of eggs; the table's list counts from 0,
// hence the - 1. An egg not smashed today gets an entry of 0 in the map. With 3 daily hammers and
// 1 used, 2 are left.
int hammersLeft(Player& me, int eggType) {
    const JsonView egg = eventRow(me.tables, EventId::EggSmashing)["eggs"][eggType - 1];
    return egg["dailyHammers"].asInt() - dailySection<HammersUsed>(me).byEgg[eggType];
}

Json::Value eggInfo(Player& me, const JsonView&) {
    const JsonView event = eventRow(me.tables, EventId::EggSmashing);
    Json::Value prices = jsonArray();
    Json::Value counts = jsonArray();
    for (int eggType = 1; eggType <= event["eggs"].size(); ++eggType) {
        prices.append(event["eggs"][eggType - 1]["price"].asInt());
        counts.append(hammersLeft(me, eggType));
    }
    return eventReply(me.world, event, {{"goldList", prices}, {"countList", counts}});
}

Json::Value smashEgg(Player& me, const JsonView& request) {
    const JsonView eggs = eventRow(me.tables, EventId::EggSmashing)["eggs"];
    const int eggType = request["eggType"].asInt();
    // Guards the index below and the one in hammersLeft. A request without "eggType" reads as 0
    // and is refused here.
    require(eggType >= 1 && eggType <= eggs.size());
    const JsonView egg = eggs[eggType - 1];
    // Free hammers go first, whatever "isBuy" says, so nobody pays while one is left.
    if (hammersLeft(me, eggType) > 0) {
        ++dailySection<HammersUsed>(me).byEgg[eggType];
    } else {
        // The client has to say that it means to pay. If it still shows a free hammer that is
        // already used, no crystals are spent unasked.
        require(request["isBuy"].asBool());
        me.spendCrystals(egg["price"].asInt());
    }
    const Reward prize = Reward::fromJson(pickByWeight(me.world, egg["prizes"]));
    me.grant(prize);
    Json::Value data = prize.summary();
    data["eggType"] = eggType;
    // Counted again after the smash, so a free hammer just used is already taken off.
    data["eggCount"] = hammersLeft(me, eggType);
    return ok({{"data", data}});
}

const Feature kFeature([](Registry& on) {
    on.command(cmd::kSummonEventInfo, summonInfo);
    on.command(cmd::kSummonEventDraw, summon);
    on.command(cmd::kFortuneCatInfo, catInfo);
    on.command(cmd::kFortuneCatPlay, playCat);
    on.command(cmd::kEggInfo, eggInfo);
    on.command(cmd::kSmashEgg, smashEgg);
    // Sets 9 * 10 = 90 points, as if the new veteran had drawn nine times this week.
    on.event<event::VeteranCreated>(
        [](Player& me, auto) { weeklySection<SummonScore>(me).points = 9 * kPointsPerDraw; });
});

} // namespace
} // namespace server
