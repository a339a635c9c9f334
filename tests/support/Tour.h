#pragma once

#include "tests/support/Game.h"

#include <fmt/format.h>

#include <cstdlib>

namespace test {

struct TourWindow {
    int width, height;

    friend std::ostream& operator<<(std::ostream& out, const TourWindow& window) {
        return out << window.width << 'x' << window.height;
    }
};

/// A game fixture whose tests run in a 2:3 window, in a 9:16 one and in a tall one, and take pictures. For the tour its
/// name must start with "Tour":
///
///     using TourBag = test::Tour<>;
///     INSTANTIATE_TOUR(TourBag);
///     TEST_P(TourBag, Sorting) { playAsVeteran(); ...; shot("bag"); }
template <class Fixture = Game>
class Tour : public Fixture, public ::testing::WithParamInterface<TourWindow> {
public:
    Tour() { this->windowPixels = eng::Size(GetParam().width, GetParam().height); }

    /// Draws the screen, and saves it as "<name>-<WxH>.png" if CAROM_TOUR_DIR names a folder.
    void shot(const std::string& name) {
        const char* folder = std::getenv("CAROM_TOUR_DIR");
        if (!folder)
            return this->draw();
        std::filesystem::create_directories(folder);
        this->screenshot(fmt::format("{}/{}-{}x{}.png", folder, name, GetParam().width, GetParam().height));
    }
};

} // namespace test

#define INSTANTIATE_TOUR(suite)                                                                                        \
    INSTANTIATE_TEST_SUITE_P(                                                                                          \
        , suite,                                                                                                       \
        ::testing::Values(test::TourWindow{640, 960}, test::TourWindow{720, 1280}, test::TourWindow{540, 1170}))
