/*
 * Measures how fast the grids of a hub with many pets open, sort and scroll. Each benchmark builds
 * its own BagStage, fills the hub with pets and then puts screens on the stage. openGrids picks a
 * screen class by its argument, sortBag drives one bag through its buttons, and scrollBag compares
 * two bags. The results become figures with upper limits: milliseconds for opening and sorting, a
 * ratio for scrolling.
 */
#include "beibao/ItemPackage.h"
#include "bench/HubStage.h"
#include "chushou/cs_main.h"
#include "jinhua/jh_package.h"
#include "qianghua/jh_zhuansheng.h"
#include "qianghua/qh_beibao1.h"
#include "tujian/CollectPetPackage.h"

namespace bench {
namespace {

constexpr int kFewPets = 20;
constexpr float kViewHeight = 230;
constexpr int kSweep = 1400;
constexpr int kPointsATick = 20;

class BagStage : public HubStage {
public:
    /// Scrolls to and fro through the first rows, a frame at a time. The list is cut down to two rows' height, so that
    /// a small bag can scroll too, and has as many pets in view as a large one.
    void sweep(ItemPackage* bag) {
        show(bag);
        eng::TableView* table = bag->layer()->list()->table();
        table->setSize({table->width(), kViewHeight});
        for (int distance = 0; distance < kSweep; distance += kPointsATick) {
            // The offset goes from 300 down to 0 and back to 300 in 30 frames: distance 0 gives
            // 300, 300 gives 0 and 600 gives 300 again. A sweep is 70 frames.
            table->setOffset(table->startOffset() + eng::Vec2(0, std::abs(distance % 600 - 300)));
            stage_.frame();
        }
    }

    void sortBy(const char* order) {
        stage_.scene().find<eng::Button>("paixu")->activate();
        stage_.scene().find<eng::Button>(order)->activate();
        stage_.frame();
    }
};

template <class Screen>
void openGrid(benchmark::State& state, const std::string& name) {
    BagStage stage;
    stage.ownPets(kManyPets);
    stage.reportOpening(state, name + " with 1,000 pets", Screen::create);
}

void openGrids(benchmark::State& state) {
    switch (state.range(0)) {
    case 0: return openGrid<ItemPackage>(state, "the bag");
    case 1: return openGrid<qh_beibao1>(state, "the enhancement's grid");
    case 2: return openGrid<jh_zhuansheng>(state, "the food grid");
    case 3: return openGrid<jh_package>(state, "the evolution's grid");
    case 4: return openGrid<cs_main>(state, "the selling grid");
    default: return openGrid<CollectPetPackage>(state, "the collection book");
    }
}
BENCHMARK(openGrids)->DenseRange(0, 5)->Iterations(50)->Unit(benchmark::kMillisecond);

void sortBag(benchmark::State& state) {
    BagStage stage;
    stage.ownPets(kManyPets);
    stage.show(ItemPackage::create());
    int round = 0;
    // Alternates between two orders, so that no round asks for the order that the one before it
    // has just set. The first round takes shuxing.
    const auto sort = [&] { stage.sortBy(++round % 2 == 0 ? "gongji" : "shuxing"); };
    report("Sorting a bag of 1,000 pets", milliseconds(state, sort), 16, "ms");
}
BENCHMARK(sortBag)->Iterations(50)->Unit(benchmark::kMillisecond);

void scrollBag(benchmark::State& state) {
    BagStage stage;
    stage.ownPets(kFewPets);
    const eng::Ref<ItemPackage> few = ItemPackage::create();
    // ownPets never takes pets away, so the bag of 20 has to be created before the hub is filled
    // up to 1,000.
    stage.ownPets(kManyPets);
    const eng::Ref<ItemPackage> many = ItemPackage::create();
    const auto sweep = [&stage](ItemPackage* bag) { return [&stage, bag] { stage.sweep(bag); }; };
    report("Scrolling a bag of 1,000 pets, to one of 20", ratio(state, sweep(many), sweep(few)), 1.2, "x");
}
BENCHMARK(scrollBag)->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
