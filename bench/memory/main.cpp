// The memory of a whole play-through. A program of its own, so that the peak is not that of some other benchmark.

#include "bench/Figures.h"
#include "engine/core/Log.h"
#include "server/game/Player.h"
#include "tests/support/TutorialFollower.h"
#include "zhujiemian/zhujiemian.h"

#include <algorithm>
#include <fstream>
#include <malloc.h>

namespace {

using Opener = void (HubNavigation::*)();

/// The screens that need nothing chosen beforehand.
constexpr std::array<Opener, 30> kOpeners{&HubNavigation::openPackage,
                                          &HubNavigation::openQita,
                                          &HubNavigation::openSetting,
                                          &HubNavigation::openGonggao,
                                          &HubNavigation::openVIPPackage,
                                          &HubNavigation::openMaoxianZhanchang,
                                          &HubNavigation::openbuzhen,
                                          &HubNavigation::openHuanShou,
                                          &HubNavigation::openqh_beibao,
                                          &HubNavigation::openjh_beibao,
                                          &HubNavigation::openZhaoHuan,
                                          &HubNavigation::openSucai,
                                          &HubNavigation::openTujian,
                                          &HubNavigation::openChushou,
                                          &HubNavigation::openShejiao,
                                          &HubNavigation::openHaoyou,
                                          &HubNavigation::openSysMail,
                                          &HubNavigation::openKeFuLayer,
                                          &HubNavigation::openActivity,
                                          &HubNavigation::openVIPReward,
                                          &HubNavigation::openAchievementPanel,
                                          &HubNavigation::openStageRankingPanel,
                                          &HubNavigation::openShop,
                                          &HubNavigation::openShuijinshop,
                                          &HubNavigation::openShopTickets,
                                          &HubNavigation::openLimitedTimeActivityPanel,
                                          &HubNavigation::openCallActivityPanel,
                                          &HubNavigation::openThrowingEggPanel,
                                          &HubNavigation::openPlutusCat,
                                          &HubNavigation::openSuperBuy};

constexpr int kAdventureStages = 15;
constexpr int kSwitchesABattle = 20;
constexpr int kMeasuredBattles = 50;

/// A line of /proc/self/status.
double megabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key))
            return std::stod(line.substr(key.size())) / 1024;
    return 0;
}

/// What the process holds on its heap. Unlike the resident size, this does not move with how the allocator happens to
/// keep the pages of several threads, so that the same play gives the same figure.
double heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

/// The game and its server in one process, as `carom` runs them, drawn by the software renderer.
class LongSitting : public test::Game {
public:
    void playTutorial() {
        playAsNewcomer();
        test::TutorialFollower follower(*this);
        while (const auto cue = follower.nextCue())
            follower.obey(*cue);
    }

    /// Returns the heap on the home page before each battle. What the screens cache depends on which were open last, so
    /// only a whole round of screens and stages tells a leak from a full cache.
    std::vector<double> playRounds(int battles) {
        test::BattleBot bot(*this);
        std::vector<double> heapAtHome;
        for (int battle = 0; battle < battles; ++battle) {
            for (int i = 0; i < kSwitchesABattle; ++i) {
                (hub().*kOpeners[switches_++ % kOpeners.size()])();
                settle();
                draw();
            }
            hub().openzhuangtaiLoad();
            settle();
            draw();
            heapAtHome.push_back(heapMegabytes());
            const int stage = battle % kAdventureStages;
            bot.enter(10101 + stage / 5 * 100 + stage % 5);
            bot.winQuickly();
            bot.leaveVictory();
            forgetRequests();
            audio.effects.clear();
        }
        return heapAtHome;
    }

private:
    void TestBody() override {}
    void beforeTick() override {
        // Often enough for every picture and text to be decoded, without spending the time on pixels.
        constexpr int kTicksAFrame = 120;
        Game::beforeTick();
        if (++ticks_ % kTicksAFrame == 0)
            draw();
    }

    std::size_t switches_ = 0;
    int ticks_ = 0;
};

} // namespace

int main() {
    eng::setLogSink([](const std::string&) {});
    LongSitting().playTutorial();

    LongSitting game;
    game.playAtHome();
    game.editPlayer([](server::Player& me) { me.extraBagSlots += 500; });
    // The highest that the heap stands at home over a round of every stage, after warming up and at the end.
    const auto highestOfLastRound = [](const std::vector<double>& heap) {
        return *std::max_element(heap.end() - kAdventureStages, heap.end());
    };
    const double warm = highestOfLastRound(game.playRounds(2 * kAdventureStages));
    const double end = highestOfLastRound(game.playRounds(kMeasuredBattles));

    bench::report("Peak memory of a play-through", megabytes("VmHWM:"), 200, "MB");
    bench::report("Growth over 1,000 screen switches and 50 battles", (end / warm - 1) * 100, 2, "%");
    return bench::printFigures() ? EXIT_SUCCESS : EXIT_FAILURE;
}
