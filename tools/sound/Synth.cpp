/*
 * Turns a JSON description of layered notes into the bytes of a WAV file. The settings that hold
 * for the whole sound are read first, then each layer in turn renders its notes and adds them,
 * with their echoes, to one shared mix. Times stay in beats until a note is rendered or placed,
 * where the beat length turns them into seconds. Loudness is settled last, from the peak of the
 * finished mix, so nothing can be written out until all layers have played.
 */
#include "tools/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/sound/Instrument.h"
#include "tools/sound/Score.h"

namespace sound {
namespace {

constexpr double kLongestSeconds = 120;
constexpr int kEchoes = 3;

/// The sum of all notes. In a loop, whatever rings on past the end sounds over the start, so that there is no seam.
class Mix {
public:
    // Rounding up gives even the shortest loop one sample, which the modulo in add needs.
    explicit Mix(double loopSeconds) : samples_(toSamples(loopSeconds)), loops_(loopSeconds > 0) {}

    void add(const std::vector<float>& note, double startSeconds, double gain) {
        const std::size_t start = toSamples(startSeconds);
        // Without a loop the buffer grows to hold the whole note, so the modulo below changes
        // nothing. A loop keeps its length: at 22,050 samples, a note starting at 22,000 has its
        // sample 50 added at index 0.
        if (!loops_)
            samples_.resize(std::max(samples_.size(), start + note.size()));
        for (std::size_t index = 0; index < note.size(); ++index) {
            samples_[(start + index) % samples_.size()] += note[index] * static_cast<float>(gain);
        }
    }

    const std::vector<float>& samples() const { return samples_; }

private:
    static std::size_t toSamples(double seconds) { return static_cast<std::size_t>(std::ceil(seconds * kSampleRate)); }

    std::vector<float> samples_;
    bool loops_;
};

/// What the layers of one sound share.
struct Piece {
    double beatSeconds = 1;
    double loopBeats = 0;
    std::vector<Chord> chords;
};

void checkLength(double seconds) {
    if (seconds > kLongestSeconds)
        throw std::runtime_error("the sound is longer than two minutes");
}

void playLayer(Fields layer, const Piece& piece, Mix& mix) {
    const Instrument instrument = readInstrument(layer);
    const Phrase phrase = {.text = layer.text("notes", "x"),
                           .step = layer.number("step", 0.5, 0.005, 16),
                           .octave = static_cast<int>(layer.number("octave", 4, 0, 8))};
    const double delay = layer.number("at", 0, 0, 64);
    // Gain only matters relative to other layers, since toWav scales by the peak: doubling it in
    // every layer cancels out.
    const double gain = layer.number("gain", 1, 0, 10);
    const double echo = layer.number("echo", 0, 0, 4);
    const double echoGain = layer.number("echoGain", 0.3, 0, 0.9);
    layer.rejectUnread();

    // Notes get seeds 1, 2, 3 and so on, afresh in each layer, which keeps the output repeatable.
    std::uint32_t seed = 0;
    for (const Note& note : readNotes(phrase, piece.chords, piece.loopBeats)) {
        // Comes before playNote, so that an overlong note is refused before it is rendered.
        checkLength((note.start + note.length) * piece.beatSeconds);
        const std::vector<float> samples = playNote(instrument, note.pitch, note.length * piece.beatSeconds, ++seed);
        // Repeat 0 is the note itself at full gain; with an echoGain of 0.3 the echoes follow at
        // 0.3, 0.09 and 0.027.
        for (int repeat = 0; repeat <= (echo > 0 ? kEchoes : 0); ++repeat) {
            const double start = delay + note.start + repeat * echo;
            mix.add(samples, start * piece.beatSeconds, gain * std::pow(echoGain, repeat));
        }
    }
}

void appendLittleEndian(std::string& bytes, std::size_t value, int size) {
    for (int index = 0; index < size; ++index)
        bytes += static_cast<char>(value >> (8 * index));
}

/// A WAV file of the samples, scaled so that the loudest has the given share of full scale.
std::string toWav(const std::vector<float>& samples, double level) {
    constexpr int kSampleSize = 2;
    // The bytes after the size field, up to the samples: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's header.
    constexpr int kHeaderAfterSize = 36;
    constexpr int kFormatSize = 16;
    constexpr double kFullScale = 32767;

    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    // Also catches an empty mix; the scaling below divides by the peak.
    if (peak == 0)
        throw std::runtime_error("the sound is silent");

    std::string bytes = "RIFF";
    appendLittleEndian(bytes, kHeaderAfterSize + samples.size() * kSampleSize, 4);
    bytes += "WAVEfmt ";
    appendLittleEndian(bytes, kFormatSize, 4);
    appendLittleEndian(bytes, 1, 2); // Uncompressed.
    appendLittleEndian(bytes, 1, 2); // One channel.
    appendLittleEndian(bytes, kSampleRate, 4);
    appendLittleEndian(bytes, std::size_t{kSampleRate} * kSampleSize, 4);
    appendLittleEndian(bytes, kSampleSize, 2);
    appendLittleEndian(bytes, std::size_t{8} * kSampleSize, 2);
    bytes += "data";
    appendLittleEndian(bytes, samples.size() * kSampleSize, 4);
    for (const float sample : samples) {
        // With level at most 1 the result fits 16 bits. At level 0.6 a negative peak becomes
        // -19660, which the cast wraps to 45876, its two's complement form.
        const auto scaled = static_cast<std::uint16_t>(std::lround(sample / peak * level * kFullScale));
        appendLittleEndian(bytes, scaled, kSampleSize);
    }
    return bytes;
}

} // namespace

std::string synthesise(const Json::Value& description) {
    Fields fields(description);
    const Piece piece = {.beatSeconds = 60 / fields.number("tempo", 60, 30, 600),
                         .loopBeats = fields.number("loop", 0, 0, 1024),
                         .chords = readChords(fields.text("chords", ""))};
    const double level = fields.number("level", 0.6, 0.01, 1);
    const Json::Value& layers = fields.list("layers");
    fields.rejectUnread();
    // Must precede the Mix, which allocates the whole loop at once.
    checkLength(piece.loopBeats * piece.beatSeconds);

    Mix mix(piece.loopBeats * piece.beatSeconds);
    for (const Json::Value& layer : layers)
        playLayer(Fields(layer), piece, mix);
    return toWav(mix.samples(), level);
}

} // namespace sound
