// Summoning: the draws for friendship points and for crystals, their sale, and the miracle exchange.

#include "server/features/Draws.h"

#include "rules/Kinds.h"
#include "server/features/Festival.h"
#include "server/game/Feature.h"
#include "server/game/Weights.h"

#include <algorithm>

namespace server {
namespace {

/// The same every week, because the game asks only once a run and must not be charged more than it has shown.
constexpr SummonTerms kSale{.rebate = 5};
constexpr int kFireLessonPet = 217;
constexpr int kLightLessonPet = 219;

// Draws in two steps: first a row of the pool by weight, then a pet from that row's list. Rows
// below leastStar are removed beforehand, so the weighted pick runs over the remaining ones only;
// a leastStar of 0 is no restriction for rows with ordinary star counts.
int rollTemplate(Player& me, int drawType, int leastStar) {
    std::vector<JsonView> ranks;
    for (const JsonView& rank : me.tables.tableRows("draw_pools")) {
        if (rank["type"].asInt() == drawType && rank["star"].asInt() >= leastStar)
            ranks.push_back(rank);
    }
    return me.world.pick(pickByWeight(me.world, ranks)["pets"].asInts());
}

/// The tutorial's free draw brings an attribute that the starter lacks.
std::vector<int> drawLessonPet(Player& me) {
    const bool leadsWithFire = me.templateOf(me.leader()).attrType == Attribute::Fire;
    std::vector<int> petIds{me.addPet(leadsWithFire ? kLightLessonPet : kFireLessonPet).id};
    me.emit(event::PetsDrawn{DrawType::Super, petIds});
    return petIds;
}

// Common draws cost points per pet. A single super draw is free once kFreeDrawSeconds have passed
// since the last free one, and that restarts the wait. Other super draws cost crystals; a ten-draw
// never uses up the free draw or moves its time.
void payForDraw(Player& me, int type, int count) {
    if (type == DrawType::Common)
        me.spendPoints(me.tables.configValue("reducePoints") * count);
    else if (count == 1 && me.world.now() - me.lastFreeDraw >= kFreeDrawSeconds)
        me.lastFreeDraw = me.world.now();
    else
        me.spendCrystals(superDrawPrice(me.tables.configValue("reduceCrystal"), count, kSale));
}

Json::Value draw(Player& me, const JsonView& request) {
    const int type = request["type"].asInt();
    const int count = request["count"].asInt();
    // No other count gets past this line, so payForDraw and drawPets see only 1 or kTenDraw.
    require((type == DrawType::Common || type == DrawType::Super) && (count == 1 || count == kTenDraw));
    me.requireBagRoom();

    // Must be worked out before payForDraw, which may set lastFreeDraw and so make the test for 0
    // fail.
    const bool isLesson = me.inTutorial() && me.lastFreeDraw == 0 && type == DrawType::Super && count == 1;
    payForDraw(me, type, count);
    const std::vector<int> petIds = isLesson ? drawLessonPet(me) : drawPets(me, type, count);
    // The draw time is read after the payment, so it already reflects a free draw that was just
    // used.
    return ok({{"data", jsonArray(petIds)}, {"drawtype", type}, {"drawtime", me.lastFreeDraw}});
}

// Quotes the same kSale that payForDraw charges by; the two must stay together, or the price shown
// would differ from the price taken.
Json::Value saleTerms(Player& me, const JsonView&) {
    return ok({{"discount", kSale.discount}, {"rebate", kSale.rebate}, {"endtime", festivalPeriod(me.world).end}});
}

// Used both for the list of tradable templates and for choosing the pets to give up, so a pet that
// the exchange would not take is not listed either.
bool canTrade(const Player& me, const Pet& pet) {
    return !pet.locked && !me.isInTeam(pet.id);
}

Json::Value tradableTemplates(Player& me, const JsonView&) {
    std::set<int> templates;
    for (const auto& [id, pet] : me.pets) {
        if (canTrade(me, pet))
            templates.insert(pet.templateId);
    }
    return ok({{"data", jsonArray(templates)}});
}

// The "data" list gets a single entry for the current festival period, with all offers inside it.
Json::Value listOffers(Player& me, const JsonView&) {
    Json::Value offers(Json::arrayValue);
    for (const JsonView& offer : me.tables.tableRows("miracle_offers"))
        offers.append(jsonObject({{"result", offer["result"].asInt()}, {"value", jsonArray(offer["value"].asInts())}}));
    const Period week = festivalPeriod(me.world);
    Json::Value reply = ok();
    reply["data"].append(
        jsonObject({{"index", 1}, {"beginTime", week.begin}, {"endTime", week.end}, {"convert", offers}}));
    return reply;
}

/// Of several pets of the template, the one of the lowest level.
const Pet* petToTrade(const Player& me, int templateId) {
    const Pet* weakest = nullptr;
    for (const auto& [id, pet] : me.pets) {
        // The strict comparison keeps the first pet met when levels are equal. Without any
        // suitable pet the result stays null.
        if (pet.templateId == templateId && canTrade(me, pet) && (!weakest || pet.level < weakest->level))
            weakest = &pet;
    }
    return weakest;
}

Json::Value exchange(Player& me, const JsonView& request) {
    for (const JsonView& offer : me.tables.tableRows("miracle_offers")) {
        // The first row with the requested result decides; a second row for the same result would
        // never be reached.
        if (offer["result"].asInt() != request["convertId"].asInt())
            continue;
        for (const int templateId : offer["value"].asInts())
            me.takePet(required(petToTrade(me, templateId)).id);
        return okData({{"chaid", me.addPet(offer["result"].asInt()).id}});
    }
    // Reached when no offer has the requested result.
    throw Refusal(kBadRequest);
}

const Feature kFeature([](Registry& on) {
    on.command(cmd::kDraw, draw);
    on.command(cmd::kDrawInfo, saleTerms);
    on.command(cmd::kMiracleCollected, tradableTemplates);
    on.command(cmd::kMiracleList, listOffers);
    on.command(cmd::kMiracleExchange, exchange);
});

} // namespace

std::vector<int> drawPets(Player& me, int drawType, int count) {
    std::vector<int> petIds;
    for (int i = 0; i < count; ++i) {
        // Ten super draws always hold a rare pet: the first, whose ball is the last to be uncovered.
        const bool promised = drawType == DrawType::Super && count == kTenDraw && i == 0;
        // Only the promised pet has a minimum of stars; the other nine come from the whole pool
        // and may be rare too.
        petIds.push_back(me.addPet(rollTemplate(me, drawType, promised ? kRareStar : 0)).id);
    }
    // One event covers the whole batch. The achievements add the number of ids in it, so a
    // ten-draw counts as ten summons.
    me.emit(event::PetsDrawn{drawType, petIds});
    return petIds;
}

} // namespace server
