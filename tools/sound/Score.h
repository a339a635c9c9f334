#pragma once

#include <string>
#include <vector>

namespace sound {

struct Chord {
    int root = 0; ///< Semitones from C, folded into -5 to 6 so that accompaniments stay in one register.
    bool minor = false;
};

/// Times are in beats; pitches are MIDI numbers (middle C, "C4", is 60).
struct Note {
    double start = 0;
    double length = 0;
    int pitch = 0;
};

/// One layer's notes as they are written.
struct Phrase {
    std::string text;
    double step = 1; ///< Beats a word.
    int octave = 4;  ///< Where chord degrees and drum hits lie.
};

/// Reads chord names such as "C F#m Bb", one a bar. Throws std::runtime_error on a bad name.
std::vector<Chord> readChords(const std::string& text);

/// Plays the phrase once, or again and again until `fillBeats` are full. Throws std::runtime_error on a bad word or
/// on a bar line that does not fall at the end of a bar.
std::vector<Note> readNotes(const Phrase& phrase, const std::vector<Chord>& chords, double fillBeats);

} // namespace sound
