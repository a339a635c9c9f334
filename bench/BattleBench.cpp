/*
 * Measures what a crowded battle costs in processor time, with the rasterising left out.
 * HeaviestWave loads the library, gives the hub a team, opens a battle and crowds it; NoRasteriser
 * stands in for the renderer under its Stage. Both benchmarks then alternate play(), which
 * restores everyone's health and shoots when it can, with one step of the stage. battleTick times
 * each step and reports a high percentile, while undrawnBattle only ticks and reports the average
 * for a second of battle.
 */
#include "CData.h"
#include "HostInterface.h"
#include "battle/field/Obstacles.h"
#include "battle/monsters/Monsters.h"
#include "battle/team/Ball.h"
#include "battle/team/Slingshot.h"
#include "bench/Figures.h"
#include "bench/Stage.h"
#include "engine/core/Random.h"
#include "engine/input/TouchDispatcher.h"
#include "guide/GuideMgr.h"
#include "zhujiemian/zhujiemian.h"

#include <ctime>

namespace bench {
namespace {

constexpr int kChapter = 101;
/// Its first wave has three monsters and no obstacles.
constexpr int kStage = 10101;
constexpr int kTicksASecond = 60;
/// Pets whose traits are rings of bullets, a cross and a fan.
constexpr std::array kTeam{47, 40, 51, 43};

/// Takes the batches of a frame, and draws none of them.
class NoRasteriser : public eng::Renderer {
public:
    void drawQuads(eng::Texture*, eng::Blend, std::span<const eng::Vertex> vertices) override {
        // Keeps the compiler from dropping the work that built the vertices, which nothing else
        // here reads.
        benchmark::DoNotOptimize(vertices.data());
    }
    eng::Ref<eng::Texture> loadTexture(eng::FileBytes file, const std::string& name) override {
        return real_->loadTexture(std::move(file), name);
    }
    void restore() override {}
    [[nodiscard]] eng::Size outputSize() const override { return kFrame; }
    void clear(eng::Color) override {}
    void setClip(std::optional<eng::Rect>) override {}
    bool drawToPng(eng::Size, const std::function<void()>&, const std::filesystem::path&) override { return false; }

private:
    std::unique_ptr<eng::Renderer> real_ = eng::makeOffscreenRenderer(kFrame);
};

/// An endless wave of ten monsters and ten obstacles, in which every shot has clones.
class HeaviestWave {
public:
    HeaviestWave() {
        JNI_OnLoad({.settings = loadSettings()});
        GuideMgr::GetInstance()->skipTheNoviceGuide();
        hub_ = &hub();
        // Slots count from 1 and the array from 0: slot 1 takes pet 47, slot 4 takes pet 43.
        for (int slot = 1; slot <= std::ssize(kTeam); ++slot) {
            const PetRef pet = PetStore::getPetTempInfo(kTeam[slot - 1]);
            hub().changePackItem(pet);
            hub().setTempTeamInfo(slot, pet);
        }
        gameData().setTeamIndex(1);
        battle::player().setBattleData({}, kChapter, kStage, 1);
        fire_ = stage_.scene().addChild(Fire::create());
        // The battle seeds its dice with the clock; the same battle on every run makes the figures comparable.
        eng::random().seed(1);
        while (!fire_->slingshot().isReady())
            stage_.tick();
        crowd();
    }

    Stage& stage() { return stage_; }

    /// Shoots if it is the player's turn.
    void play() {
        // Health is refilled on every call, before the next tick can do damage, so that neither
        // side is worn down over thousands of ticks and the load stays the same.
        battle::player().setHp(battle::player().getHpCeiling());
        for (const sMonsterItem& monster : fire_->monsters().all())
            monster.info->setHp(1000000);
        if (!fire_->slingshot().isReady())
            return;
        fire_->ball().showClonSkillAni();
        const eng::Vec2 finger(320, 560);
        // random_ is separate from the battle's dice and has a fixed seed, so the shots are the
        // same in each run and do not use up the dice's numbers.
        const eng::Vec2 pulled = finger + eng::Vec2::ofAngle(random_.between(0, 6.28F)) * 100;
        eng::touches().press(finger);
        eng::touches().move(pulled);
        eng::touches().release(pulled);
    }

private:
    void crowd() {
        // They lob homing shots, fire rings of bullets and shoot beams.
        const std::array kinds{1010101, 1010401, 1010302};
        const std::array<eng::Vec2, 7> places{
            {{130, 790}, {510, 790}, {320, 560}, {130, 470}, {510, 470}, {130, 300}, {510, 300}}};
        // The seven take the kinds in turn, three of the first and two of each other; with the
        // stage's own three there are ten.
        for (std::size_t i = 0; i < places.size(); ++i)
            fire_->monsters().createMonster(*gameData().getConfigOfMonster(kinds[i % kinds.size()]), places[i]);
        constexpr int kRock = 1;
        constexpr int kSpinner = 31;
        // Two rows of five, at x 60, 190, 320, 450 and 580. The middle one of each row, i = 2 and
        // i = 7, is a spinner, and the other eight are rocks.
        for (int i = 0; i < 10; ++i) {
            const auto& row = *gameData().getConfigOftb_obstacle(i % 5 == 2 ? kSpinner : kRock);
            fire_->obstacles().createObstacle(row, {60 + 130 * (i % 5), i < 5 ? 215 : 880});
        }
    }

    NoRasteriser renderer_;
    Stage stage_{renderer_};
    eng::Ref<zhujiemian> hub_;
    eng::Ref<Fire> fire_;
    eng::Random random_{1};
};

double cpuMilliseconds() {
    timespec now{};
    // Counts only the time that this thread spends on a processor, so waiting while other programs
    // run does not lengthen a tick.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void battleTick(benchmark::State& state) {
    HeaviestWave wave;
    std::vector<double> times;
    for ([[maybe_unused]] auto tick : state) {
        const double start = cpuMilliseconds();
        wave.play();
        wave.stage().frame();
        times.push_back(cpuMilliseconds() - start);
    }
    std::sort(times.begin(), times.end());
    // Of 10,800 sorted times this takes index 10,692, which leaves 107 ticks that were as slow or
    // slower.
    report("A tick of the heaviest wave, 99th percentile", times[times.size() * 99 / 100], 2, "ms");
}
BENCHMARK(battleTick)->Iterations(180 * kTicksASecond)->Unit(benchmark::kMillisecond);

void undrawnBattle(benchmark::State& state) {
    HeaviestWave wave;
    const double start = cpuMilliseconds();
    for ([[maybe_unused]] auto tick : state) {
        wave.play();
        wave.stage().tick();
    }
    // 10,800 ticks at 60 a second are 180 seconds of battle, by which the total is divided.
    const double seconds = static_cast<double>(state.iterations()) / kTicksASecond;
    report("A second of the heaviest wave, undrawn", (cpuMilliseconds() - start) / seconds, 10, "ms");
}
BENCHMARK(undrawnBattle)->Iterations(180 * kTicksASecond)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
