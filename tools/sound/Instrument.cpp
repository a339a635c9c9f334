/*
 * Synthesises single notes. readInstrument copies a named preset and lets the layer's keys
 * override it; playNote then takes each sample through pitch, oscillator, low-pass, high-pass and
 * envelope. The oscillator's position, the noise generator and the filters carry state from one
 * sample to the next, so samples must be made in order, and that state starts afresh for each
 * note.
 */
#include "tools/sound/Instrument.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <stdexcept>

namespace sound {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kPunchSeconds = 0.02;
constexpr double kHighestStep = 0.45; // Cycles a sample: just under what the sample rate can carry.
constexpr double kHighestEdge = 10000;

const std::map<std::string, Wave> kWaves = {
    {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square},
    {"saw", Wave::Saw},   {"noise", Wave::Noise},
};

// Members left out keep the defaults of Instrument, so "plain" is an unfiltered, sustained sine.
const std::map<std::string, Instrument> kInstruments = {
    {"plain", {}},
    {"flute", {.attack = 0.03, .decay = 2, .release = 0.1, .vibrato = 0.1, .brightness = 0.7}},
    {"bell", {.decay = 0.25, .release = 0.45, .overtone = 4, .brightness = 0.7}},
    {"marimba", {.decay = 0.13, .release = 0.2, .overtone = 3, .brightness = 1.1}},
    {"pluck", {.wave = Wave::Saw, .decay = 0.16, .release = 0.08, .lowpass = {3200, 700}}},
    {"lead",
     {.wave = Wave::Square, .attack = 0.008, .decay = 0.9, .release = 0.06, .vibrato = 0.1, .lowpass = {3000, 1800}}},
    {"brass",
     {.wave = Wave::Saw, .attack = 0.025, .decay = 1.5, .release = 0.08, .vibrato = 0.08, .lowpass = {3200, 1700}}},
    {"pad", {.wave = Wave::Saw, .attack = 0.2, .release = 0.3, .vibrato = 0.05, .lowpass = {900, 1200}}},
    {"bass", {.attack = 0.006, .decay = 0.45, .brightness = 1.6}},
    {"kick", {.attack = 0.001, .decay = 0.08, .punch = 22}},
    {"snare", {.wave = Wave::Noise, .attack = 0.001, .decay = 0.06, .lowpass = {6000, 3000}, .highpass = 500}},
    {"hat", {.wave = Wave::Noise, .attack = 0.001, .decay = 0.02, .highpass = 4500}},
    {"boom", {.wave = Wave::Noise, .decay = 0.22, .release = 0.15, .lowpass = {3000, 120}}},
    {"whoosh", {.wave = Wave::Noise, .attack = 0.12, .release = 0.2, .lowpass = {500, 4000}, .highpass = 300}},
};

template <typename Value>
Value named(const std::map<std::string, Value>& choices, const std::string& name) {
    const auto found = choices.find(name);
    if (found == choices.end())
        throw std::runtime_error("unknown wave or instrument \"" + name + "\"");
    return found->second;
}

/// A saw whose jump is rounded off over two samples; a sharp jump would alias audibly.
double saw(double phase, double step) {
    // Both corrections pull the ends to 0: at phase 0 the ramp is -1 and gains 1, near phase 1 it
    // is 1 and loses 1. The two zones must not overlap, which holds while step is at most
    // kHighestStep.
    const double ramp = 2 * phase - 1;
    if (phase < step)
        return ramp + std::pow(1 - phase / step, 2);
    if (phase > 1 - step)
        return ramp - std::pow(1 - (1 - phase) / step, 2);
    return ramp;
}

double oscillate(Wave wave, double cycles, double step, std::mt19937& noise) {
    // floor also wraps negative positions, which modulation can cause, into 0 to 1.
    const double phase = cycles - std::floor(cycles);
    switch (wave) {
    case Wave::Sine: return std::sin(kTurn * phase);
    case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5);
    // Two saws half a cycle apart cancel their slopes and leave a square of plus and minus 0.7
    // that keeps the rounded jumps.
    case Wave::Square: return 0.7 * (saw(phase, step) - saw(std::fmod(phase + 0.5, 1.0), step));
    case Wave::Saw: return saw(phase, step);
    case Wave::Noise: return 2.0 * static_cast<double>(noise()) / static_cast<double>(std::mt19937::max()) - 1;
    }
    return 0;
}

/// A one-pole low-pass filter.
class Smoother {
public:
    double pass(double sample, double edge) {
        level_ += (sample - level_) * (1 - std::exp(-kTurn * edge / kSampleRate));
        return level_;
    }

private:
    double level_ = 0;
};

} // namespace

Instrument readInstrument(Fields& layer) {
    Instrument it = named(kInstruments, layer.text("instrument", "plain"));
    if (const std::string wave = layer.text("wave", ""); !wave.empty())
        it.wave = named(kWaves, wave);
    // attack and release have a least value above 0 because playNote divides by them.
    it.attack = layer.number("attack", it.attack, 0.001, 10);
    it.decay = layer.number("decay", it.decay, 0, 10);
    it.release = layer.number("release", it.release, 0.001, 10);
    it.slide = layer.number("slide", it.slide, -96, 96);
    it.punch = layer.number("punch", it.punch, -48, 48);
    it.vibrato = layer.number("vibrato", it.vibrato, 0, 24);
    it.vibratoRate = layer.number("vibratoRate", it.vibratoRate, 0, 200);
    it.overtone = layer.number("overtone", it.overtone, 0, 20);
    it.brightness = layer.number("brightness", it.brightness, 0, 20);
    // The fallback 0 lies below the least edge, so it can only mean that the key is missing, and
    // the preset's filter stays. A layer can change that filter but not turn it off, as a written
    // 0 is refused.
    if (const auto edges = layer.pair("lowpass", 0, 20, kHighestEdge); edges[0] > 0)
        it.lowpass = edges;
    it.highpass = layer.number("highpass", it.highpass, 0, kHighestEdge);
    return it;
}

std::vector<float> playNote(const Instrument& it, double midiPitch, double seconds, std::uint32_t seed) {
    const double whole = seconds + it.release;
    std::vector<float> samples(static_cast<std::size_t>(whole * kSampleRate));
    std::mt19937 noise(seed);
    // Two passes in a row cut more steeply than one; each filter needs its own level.
    Smoother first;
    Smoother second;
    Smoother lows;
    double cycles = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const double time = static_cast<double>(index) / kSampleRate;
        const double progress = time / whole;
        const double fade = it.decay > 0 ? std::exp(-time / it.decay) : 1;
        const double pitch = midiPitch + it.slide * progress + it.punch * std::exp(-time / kPunchSeconds) +
                             it.vibrato * std::sin(kTurn * it.vibratoRate * time);
        // MIDI pitch 69 is 440 Hz and 12 semitones double it. The limit also keeps the two zones
        // of saw apart.
        const double step = std::min(440 * std::exp2((pitch - 69) / 12) / kSampleRate, kHighestStep);
        // brightness is in radians, and the division turns it into cycles.
        const double modulation = it.brightness * fade * std::sin(kTurn * it.overtone * cycles) / kTurn;
        double sample = oscillate(it.wave, cycles + modulation, step, noise);
        // Adding up steps keeps the wave unbroken while the pitch moves; time multiplied by the
        // current frequency would make it jump.
        cycles += step;

        if (it.lowpass[0] > 0) {
            // The edge moves by equal ratios: from 3200 to 700 Hz it is near 1497 halfway, not
            // 1950.
            const double edge = it.lowpass[0] * std::pow(it.lowpass[1] / it.lowpass[0], progress);
            sample = second.pass(first.pass(sample, edge), edge);
        }
        if (it.highpass > 0)
            sample -= lows.pass(sample, it.highpass);
        // The release begins at `seconds`: with 0.5 s and a release of 0.1, time 0.55 gives a
        // factor of 0.5. Multiplying lets attack and release overlap in very short notes.
        const double envelope = std::min(time / it.attack, 1.0) * std::min((whole - time) / it.release, 1.0);
        samples[index] = static_cast<float>(sample * envelope * fade);
    }
    return samples;
}

} // namespace sound
