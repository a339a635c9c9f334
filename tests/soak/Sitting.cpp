/*
 * Runs the game against its server with the wire between them, and reads what the player owns from
 * either side so that the two can be compared. Each tick hands on the frames that are due, and
 * rest() goes on until none is left. A stopped server gets no deliveries, and a restarted one is
 * tapped anew.
 */
#include "tests/soak/Sitting.h"

#include "CData.h"
#include "battle/Fire.h"
#include "engine/core/Log.h"
#include "engine/scene/Census.h"
#include "server/game/Player.h"
#include "zhujiemian/zhujiemian.h"

#include <fmt/ranges.h>

namespace soak {
namespace {

// Each belonging becomes one line of text, so a set difference can both find and print what
// differs. A pet at level 5 on one side and 6 on the other shows up in both lists.
std::set<std::string> factsOf(const Belongings& owned) {
    std::set<std::string> facts{fmt::format("{} crystals", owned.crystals), fmt::format("{} coins", owned.coins),
                                fmt::format("{} points", owned.points), fmt::format("{} stamina", owned.stamina),
                                fmt::format("room for {}", owned.bagSize)};
    for (const auto& pet : owned.pets)
        facts.insert(fmt::format("pet {}", pet));
    for (const auto& material : owned.materials)
        facts.insert(fmt::format("material {}", material));
    return facts;
}

} // namespace

std::string difference(const Belongings& one, const Belongings& other) {
    std::vector<std::string> onlyOne, onlyOther;
    std::ranges::set_difference(factsOf(one), factsOf(other), std::back_inserter(onlyOne));
    std::ranges::set_difference(factsOf(other), factsOf(one), std::back_inserter(onlyOther));
    return onlyOne.empty() && onlyOther.empty() ? "" : fmt::format("{} against {}", onlyOne, onlyOther);
}

Sitting::Sitting(Account account, std::uint32_t itsSeed) : account_(account), nodesBefore_(eng::liveNodeCount()) {
    eng::setLogSink([](const std::string&) {});
    seed = itsSeed;
    if (seed % 2 == 1)
        windowPixels = {720, 1280};
    // Tapped before the launch, so that the login's own frames already pass through the wire.
    tapServer();
    launchToLogin();
}

Sitting::~Sitting() {
    stopEngine();
    // Counted only after the engine has stopped, and held against the count from before the
    // launch, so nodes that were alive already do no harm.
    EXPECT_EQ(eng::liveNodeCount(), nodesBefore_) << "nodes have outlived the engine";
    eng::setLogSink({});
}

void Sitting::tapServer() {
    server().setVeteran(account_ == Account::Veteran);
    wire.attach(server());
}

void Sitting::beforeTick() {
    ++ticks_;
    Game::beforeTick();
    if (watch)
        watch();
    if (wire.onTick)
        wire.onTick();
    // Asked after onTick, which may have killed the server in this very tick.
    if (serverIsUp_)
        wire.deliver(server());
    Game::beforeTick();
}

void Sitting::rest() {
    constexpr double kSlideSeconds = 0.7;
    // The second round plays out whatever arrives during the first one's wait. Each waits 0.35
    // seconds, which makes up the whole slide.
    for (int round = 0; round < 2; ++round) {
        do {
            settle();
            if (fidget && wire.isStalled())
                fidget();
        } while (!wire.isEmpty());
        wait(kSlideSeconds / 2);
    }
}

void Sitting::cutConnection() {
    server().closeConnections();
    // Emptied last, so that anything which closing the connections still puts on the wire is lost
    // as well.
    wire.dropQueued();
}

void Sitting::killServer() {
    stopServer();
    serverIsUp_ = false;
    wire.dropQueued();
}

void Sitting::restartServer() {
    startServer();
    serverIsUp_ = true;
    tapServer();
}

Fire* Sitting::battle() const {
    for (const auto& child : scene()->children())
        if (auto* fire = dynamic_cast<Fire*>(child.get()))
            return fire;
    return nullptr;
}

Belongings Sitting::shownBelongings() {
    const PlayerRecord& player = gameData().playerRecord;
    Belongings owned{player.gold, player.coin, player.point, player.tili, player.packageSize};
    for (const PetRef& pet : hub().getallItem())
        owned.pets[pet->chaid] = {pet->tempid, pet->level, pet->locked};
    // Ids run from 1, and the first one without a configuration ends the search.
    for (int id = 1; gameData().getConfigOftb_stuff(id); ++id)
        if (const int count = hub().getStuffCount(id); count != 0)
            owned.materials[id] = count;
    return owned;
}

Belongings Sitting::savedBelongings() {
    Belongings owned;
    server().edit(gameData().getCharactorId(), [&](server::Player& me) {
        owned = {me.crystals, me.coins, me.points, me.stamina, me.bagSize(), {}, me.materials};
        for (const auto& [id, pet] : me.pets)
            owned.pets[id] = {pet.templateId, pet.level, pet.locked};
    });
    // shownBelongings() leaves out materials with a count of zero; kept here, they would pass for
    // a difference.
    std::erase_if(owned.materials, [](const auto& entry) { return entry.second == 0; });
    return owned;
}

} // namespace soak
