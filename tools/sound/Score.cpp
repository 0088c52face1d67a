/*
 * Turns written music into clips. `Play` reads a score word by word, asks `Pitch` for each note's
 * frequency and the instrument for its sound, and adds it at the running time; `Beat` does the
 * like for one drum on an even grid.
 */
#include "Score.h"

#include <cmath>
#include <sstream>
#include <string>

namespace wm::sound {

// Counts semitones from C0 and measures the distance to A4. "Bb3" is 36 + 11 - 1 = 46, which is 11
// below A4's 57, so about 233 hertz. The note needs a capital letter first and a single octave
// digit last.
double Pitch(std::string_view note) {
    // A letter's place in this string is its distance from C in semitones; the spaces hold the
    // black keys.
    constexpr std::string_view semitones = "C D EF G A B";
    constexpr int concertA = 4 * 12 + 9;
    const int accidental = (note[1] == '#') - (note[1] == 'b');
    const int octave = note.back() - '0';
    const int semitone = octave * 12 + static_cast<int>(semitones.find(note[0])) + accidental;
    return 440 * std::exp2((semitone - concertA) / 12.0);
}

Clip Play(Instrument instrument, double stepSeconds, std::string_view score) {
    Clip clip;
    double time = 0;
    std::istringstream words{std::string(score)};
    for (std::string word; words >> word;) {
        if (word == "|") {
            continue;
        }
        const size_t colon = word.find(':');
        const double seconds = stepSeconds * (colon == std::string::npos ? 1 : std::stoi(word.substr(colon + 1)));
        std::istringstream chord(word.substr(0, colon));
        // A rest ends the loop without a sound, but the time below still moves on.
        for (std::string note; std::getline(chord, note, '+') && note != "-";) {
            clip.Add(time, instrument(Pitch(note), seconds));
        }
        // Advances by the written length, so an instrument's tail overlaps the next note instead
        // of delaying it.
        time += seconds;
    }
    return clip;
}

Clip Beat(const Clip& drum, double stepSeconds, std::string_view pattern) {
    Clip clip;
    for (size_t step = 0; step < pattern.size(); ++step) {
        if (pattern[step] != '.') {
            clip.Add(static_cast<double>(step) * stepSeconds, drum, pattern[step] == 'x' ? 1 : 0.45);
        }
    }
    return clip;
}

}  // namespace wm::sound
