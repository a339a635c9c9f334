#pragma once

#include "engine/text/DigitLabel.h"

/// Small white figures, with the space and `+-./:`.
inline eng::DigitLabel* plainDigits(std::string text) {
    return eng::DigitLabel::create(std::move(text), "font/hp.png", {29, 28}, ' ');
}

/// The large figures of a combo or a rank.
inline eng::DigitLabel* hitDigits(int number) {
    return eng::DigitLabel::create(std::to_string(number), "font/hits.png", {38, 48}, '0');
}
