#include "bench/Figures.h"

#include <cstdlib>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    // Waiting for the display would hide what a frame costs; and a measurement should make no noise.
    setenv("SDL_RENDER_VSYNC", "0", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    benchmark::RunSpecifiedBenchmarks();
    return bench::printFigures() ? EXIT_SUCCESS : EXIT_FAILURE;
}
