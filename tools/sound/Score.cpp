/*
 * Turns written music into chords and timed notes. readChords makes one chord a bar; readNotes
 * walks the words of a phrase with a running beat, which picks the chord of the current bar, and
 * pitchOf turns each name into a MIDI pitch. The walk repeats until the wanted beats are full.
 */
#include "tools/sound/Score.h"

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace sound {
namespace {

constexpr double kBeatsInBar = 4;
constexpr double kTolerance = 1e-6;
constexpr int kOctave = 12;

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        if (!word.empty())
            words.push_back(word);
    }
    return words;
}

/// Takes a letter and its sharp or flat off the front of `word`, and returns its semitones above C.
int takeNoteName(std::string_view& word) {
    // The position in this string is the number of semitones, as with F at 5. With its accidental
    // the result can leave the octave: Cb gives -1 and B# gives 12.
    const std::size_t letter = std::string_view("C D EF G A B").find(word.front());
    if (letter == std::string_view::npos)
        throw std::runtime_error("bad note \"" + std::string(word) + "\"");
    word.remove_prefix(1);
    const int accidental = word.starts_with('#') ? 1 : word.starts_with('b') ? -1 : 0;
    if (accidental != 0)
        word.remove_prefix(1);
    return static_cast<int>(letter) + accidental;
}

int pitchOf(const std::string& word, int octave, const Chord* chord) {
    static const std::map<std::string, int> kDegrees = {{"1", 0}, {"3", 4}, {"5", 7}, {"8", 12}, {"10", 16}};
    const int base = (octave + 1) * kOctave;
    if (word == "x")
        return base;
    if (const auto degree = kDegrees.find(word); degree != kDegrees.end()) {
        if (chord == nullptr)
            throw std::runtime_error("chord degrees need \"chords\"");
        // Degrees 3 and 10 are thirds, 4 and 16 semitones up, and lose one in a minor chord. In
        // octave 4, degree 3 of Am is 60 - 3 + 4 - 1 = 60, middle C.
        const bool flattened = chord->minor && degree->second % kOctave == 4;
        return base + chord->root + degree->second - (flattened ? 1 : 0);
    }
    std::string_view rest = word;
    const int semitones = takeNoteName(rest);
    if (rest.size() != 1 || rest[0] < '0' || rest[0] > '8')
        throw std::runtime_error("bad note \"" + word + "\"");
    return (rest[0] - '0' + 1) * kOctave + semitones;
}

} // namespace

std::vector<Chord> readChords(const std::string& text) {
    std::vector<Chord> chords;
    for (const std::string& word : split(text, ' ')) {
        std::string_view rest = word;
        const int root = takeNoteName(rest);
        if (!rest.empty() && rest != "m")
            throw std::runtime_error("bad chord \"" + word + "\"");
        // G at 7 becomes -5, while F# at 6 stays.
        chords.push_back({.root = root > kOctave / 2 ? root - kOctave : root, .minor = rest == "m"});
    }
    return chords;
}

std::vector<Note> readNotes(const Phrase& phrase, const std::vector<Chord>& chords, double fillBeats) {
    const std::vector<std::string> words = split(phrase.text, ' ');
    std::vector<Note> notes;
    std::size_t firstHeld = 0;
    double beat = 0;
    do {
        for (const std::string& word : words) {
            if (word == "|") {
                // remainder measures to the nearest multiple of 4, so rounding errors on either
                // side of the bar line pass.
                if (std::abs(std::remainder(beat, kBeatsInBar)) < kTolerance)
                    continue;
                throw std::runtime_error("a bar of \"" + phrase.text + "\" does not have four beats");
            }
            if (word == "-") {
                // Lengthens the notes of the last word that was not a dash; after a rest there are
                // none, so the silence goes on. At the start of a repeat it holds notes of the
                // pass before.
                for (std::size_t held = firstHeld; held < notes.size(); ++held)
                    notes[held].length += phrase.step;
            } else {
                firstHeld = notes.size();
                // Summed steps can fall just short, and the tolerance lets a beat of 3.9999999
                // count as bar 1.
                const auto bar = static_cast<std::size_t>(beat / kBeatsInBar + kTolerance);
                const Chord* chord = chords.empty() ? nullptr : &chords[bar % chords.size()];
                for (const std::string& name : split(word, '+')) {
                    if (name != ".")
                        notes.push_back({beat, phrase.step, pitchOf(name, phrase.octave, chord)});
                }
            }
            beat += phrase.step;
        }
        // This must come before the loop's condition: a phrase without words never advances the
        // beat and would repeat for ever.
        if (notes.empty())
            throw std::runtime_error("a layer has no notes");
    } while (beat < fillBeats - kTolerance);
    // A phrase of 3 beats in a loop of 8 ends at 9 and is refused.
    if (fillBeats > 0 && beat > fillBeats + kTolerance) {
        throw std::runtime_error("\"" + phrase.text + "\" does not divide the loop evenly");
    }
    return notes;
}

} // namespace sound
