/*
 * Measures the real program: how long it takes to reach the login screen, and how busy its thread
 * is once there. Both benchmarks start a host::Program on a temporary folder and step it with
 * runToLogin(). The folder is declared before the program, so that it is still there when the
 * program is destroyed.
 */
#include "bench/Figures.h"
#include "engine/scene/Director.h"
#include "host/Program.h"
#include "loginregister/LayerLogin.h"
#include "tests/support/Folders.h"

#include <unistd.h>

#include <chrono>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kPatience = std::chrono::seconds(30);

host::Options optionsFor(const test::TempFolder& data, eng::Size size) {
    // An address of its own keeps the server's fixed ports clear of a game that is being played.
    return {.size = size,
            .dataFolder = data.path(),
            .packFolder = test::packFolder(),
            .serverAddress = "127.0.254." + std::to_string(1 + getpid() % 254)};
}

bool showsLogin() {
    const eng::Scene* scene = eng::director().runningScene();
    return scene && std::any_of(scene->children().begin(), scene->children().end(),
                                [](eng::Node* child) { return dynamic_cast<LayerLogin*>(child) != nullptr; });
}

void runToLogin(host::Program& program) {
    const auto deadline = Clock::now() + kPatience;
    // Running out of patience is not an error here: a launch that takes the full 30 seconds is
    // reported as such and misses its target.
    while (!showsLogin() && Clock::now() < deadline && program.step()) {
    }
}

void launchToLogin(benchmark::State& state) {
    const test::TempFolder data;
    std::optional<host::Program> program;
    // The program is built inside the measurement but destroyed outside it. A second iteration
    // would destroy the first program within the measured time.
    const double time = milliseconds(state, [&] { runToLogin(program.emplace(optionsFor(data, {640, 960}))); });
    report("Launch to the login screen, on an empty data folder", time / 1000, 1.5, "s");
}
BENCHMARK(launchToLogin)->Iterations(1)->Unit(benchmark::kMillisecond);

double threadMilliseconds() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}

void idleWindow(benchmark::State& state) {
    const test::TempFolder data;
    // Small, so that a machine that draws with its processor still has time to spare.
    host::Program program(optionsFor(data, {160, 240}));
    runToLogin(program);
    const double before = threadMilliseconds();
    // The median step stands for all of them: 240 ms of processor time over 120 steps of 16 ms
    // gives 12.5 %.
    const double frame = milliseconds(state, [&] { program.step(); });
    report("Time that the login screen's window is awake",
           100 * (threadMilliseconds() - before) / (frame * state.iterations()), 25, "%");
}
BENCHMARK(idleWindow)->Iterations(120)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
