#include "bench/Figures.h"
#include "bench/Stage.h"
#include "engine/text/Label.h"
#include "engine/ui/TableView.h"

namespace bench {
namespace {

constexpr eng::Size kRow{600, 100};
constexpr eng::Size kViewport{600, 600};
constexpr int kFewRows = 20;
/// As far as the short table can scroll.
constexpr int kSweep = 1400;
constexpr int kPointsATick = 20;

class Rows : public eng::TableSource {
public:
    Rows(Stage& stage, int count) : stage_(stage), count_(count), table_(eng::TableView::create(this, kViewport)) {}

    int cellCount() override { return count_; }
    eng::Size cellSize(int /*index*/) override { return kRow; }

    void fillCell(eng::TableCell& cell, int index) override {
        cell.removeAllChildren();
        // Both tables show the same texts, so that only their lengths differ.
        cell.addAt(eng::Label::create("Row " + std::to_string(index % kFewRows), 24), kRow.middle());
    }

    /// Scrolls through the table's last rows, a frame at a time.
    void sweep() {
        stage_.scene().addChild(table_);
        for (int distance = kSweep; distance > 0; distance -= kPointsATick) {
            table_->setOffset(table_->endOffset() - eng::Vec2(0, distance));
            stage_.frame();
        }
        table_->removeFromParent();
    }

private:
    Stage& stage_;
    int count_;
    eng::Ref<eng::TableView> table_;
};

void longTable(benchmark::State& state) {
    // So few pixels that filling them cannot hide what the table itself costs.
    const auto renderer = eng::makeOffscreenRenderer({64, 96});
    Stage stage(*renderer);
    Rows many(stage, 10'000);
    Rows few(stage, kFewRows);
    const auto sweep = [](Rows& rows) { return [&rows] { rows.sweep(); }; };
    report("Scrolling a table of 10,000 rows, to one of 20", ratio(state, sweep(many), sweep(few)), 1.2, "x");
}
BENCHMARK(longTable)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
