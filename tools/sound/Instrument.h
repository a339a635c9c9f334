#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/sound/Fields.h"

namespace sound {

inline constexpr int kSampleRate = 22050;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// How a note sounds. Times are in seconds, intervals in semitones and filter edges in hertz.
struct Instrument {
    Wave wave = Wave::Sine;
    double attack = 0.003;
    double decay = 0; ///< The time in which the note falls to about a third; 0 sustains it.
    double release = 0.04;
    double slide = 0;         ///< How far the pitch moves over the note.
    double punch = 0;         ///< How far above its pitch the note starts, for the first few milliseconds.
    double vibrato = 0;       ///< Its depth.
    double vibratoRate = 5.5; ///< In hertz.
    double overtone = 1;      ///< The frequency that modulates the wave, as a multiple of the note's.
    double brightness = 0;    ///< The depth of that modulation; it fades with the note.
    std::array<double, 2> lowpass = {0, 0}; ///< At the note's start and at its end; 0 for no filter.
    double highpass = 0;
};

/// The layer's named "instrument", if it has one, changed by the layer's own keys.
Instrument readInstrument(Fields& layer);

/// The samples of one note, its release included; they start and end at silence. `seed` picks the noise.
std::vector<float> playNote(const Instrument& instrument, double midiPitch, double seconds, std::uint32_t seed);

} // namespace sound
