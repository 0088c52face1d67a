/*
 * Composes the looping clips in code. `Play` and `Beat` turn written notes and drum patterns into
 * one clip per part, `Repeat` lays short phrases end to end, and a chain of `Add` calls mixes the
 * parts at their start times and levels before `Loop` closes the clip at its exact musical length.
 * The table at the end pairs each maker with its name and peak, and `Loops` hands it out.
 */
#include "Recipes.h"
#include "Score.h"

namespace wm::sound {
namespace {

/// Every bar is written as eight quavers.
constexpr int stepsPerBar = 8;

double StepSeconds(double beatsPerMinute) { return 30 / beatsPerMinute; }

// Spaces the copies by the phrase's musical length, not the clip's own. Notes ring past the last
// bar, and spacing by the clip would make every round late.
Clip Repeat(const Clip& phrase, double phraseSeconds, int times) {
    Clip clip;
    for (int time = 0; time < times; ++time) {
        clip.Add(time * phraseSeconds, phrase);
    }
    return clip;
}

/// A bright ride out of town: a verse and a lifting chorus of eight bars each.
Clip MenuMusic() {
    constexpr int bars = 16;
    const double step = StepSeconds(108);
    const double bar = step * stepsPerBar;

    // Four bars, played twice to fill the verse; the tune below is written out for all eight.
    const Clip verseChords = Play(Pad, step, "G3+C4+E4:8 | G3+B3+D4:8 | A3+C4+E4:8 | A3+C4+F4:8");
    const Clip chorusChords = Play(Pad, step,
        "A3+C4+F4:8 | B3+D4+G4:8 | B3+E4+G4:8 | C4+E4+A4:8 | "
        "A3+D4+F4:8 | A3+C4+F4:8 | G3+C4+D4:8 | G3+B3+D4:8");
    const Clip verseSpokes = Play(Pluck, step,
        "C4 G4 E4 G4 C5 G4 E4 G4 | B3 G4 D4 G4 B4 G4 D4 G4 | "
        "A3 E4 C4 E4 A4 E4 C4 E4 | A3 F4 C4 F4 A4 F4 C4 F4");
    const Clip chorusSpokes = Play(Pluck, step,
        "F4 A4 C5 A4 F4 A4 C5 A4 | G4 B4 D5 B4 G4 B4 D5 B4 | "
        "E4 G4 B4 G4 E4 G4 B4 G4 | E4 A4 C5 A4 E4 A4 C5 A4 | "
        "D4 F4 A4 F4 D4 F4 A4 F4 | C4 F4 A4 F4 C4 F4 A4 F4 | "
        "D4 G4 C5 G4 D4 G4 C5 G4 | D4 G4 B4 G4 F4 G4 D4 B3");
    const Clip verseBass =
        Play(Bass, step, "C3:3 C3 - G2 C3:2 | G2:3 G2 - D3 G2:2 | A2:3 A2 - E3 A2:2 | F2:3 F2 - A2 G2:2");
    const Clip chorusBass = Play(Bass, step,
        "F2:3 F2 C3:2 F2:2 | G2:3 G2 D3:2 G2:2 | E2:3 E2 B2:2 E2:2 | A2:3 A2 E3:2 C3:2 | "
        "D3:3 D3 A2:2 D3:2 | F2:3 F2 C3:2 F2:2 | G2:3 G2 D3:2 G2:2 | G2:2 G2:2 A2:2 B2:2");
    const Clip verseTune = Play(Flute, step,
        "E5:3 G5 - E5 D5 C5 | D5:4 -:2 B4 D5 | C5:3 E5 - A5 G5 E5 | F5:2 E5 C5:3 -:2 | "
        "E5:3 G5 - C6 B5 A5 | G5:3 D5:3 E5 G5 | A5:2 G5 E5:2 C5 D5 E5 | C5:5 -:3");
    // Kept as text because two instruments play it, the flute and, more quietly, the bell.
    constexpr std::string_view chorus =
        "A5:3 A5 G5 A5 C6:2 | B5:3 G5:3 D5:2 | G5:3 G5 E5 G5 B5:2 | A5:4 -:2 E5 G5 | "
        "F5:3 A5:3 D6:2 | C6:3 A5:3 F5 A5 | G5:6 A5 G5 | D5:5 -:3";
    // Eight steps make exactly one bar, the distance at which the mix repeats this clip.
    const Clip drums = Beat(Kick(), step, "x..ox...")
                           .Add(0, Beat(Brush(), step, "..x...x."), 0.7)
                           .Add(0, Beat(Shaker(), step, "oxoxoxox"), 0.35);

    // The order matters: the reverb works on what has been added so far. Chords, spokes and tunes
    // get the echo, while the bass and drums come after it and stay dry and clear.
    return Clip()
        .Add(0, Repeat(verseChords, 4 * bar, 2).Add(8 * bar, chorusChords), 0.13)
        .Add(0, Repeat(verseSpokes, 4 * bar, 2).Add(8 * bar, chorusSpokes), 0.2)
        .Add(0, verseTune, 0.25)
        .Add(8 * bar, Play(Flute, step, chorus), 0.22)
        .Add(8 * bar, Play(Bell, step, chorus), 0.12)
        .Reverb(0.35)
        .Add(0, Repeat(verseBass, 4 * bar, 2).Add(8 * bar, chorusBass), 0.4)
        .Add(0, Repeat(drums, bar, bars), 0.4)
        .Loop(bars * bar);
}

/// An easy bossa for long hours at the desk: the tune leaves gaps, so that it bears repeating.
Clip OfficeMusic() {
    // Three rounds of the eight-bar chords and bass, with a different tune over each: marimba,
    // flute, then bell. At 0.3 seconds a step that makes 57.6 seconds.
    constexpr int bars = 24;
    const double step = StepSeconds(100);
    const double bar = step * stepsPerBar;

    const Clip chords = Play(Keys, step,
        "E4+G4+B4:2 - E4+G4+B4:2 - E4+G4+B4:2 | -:2 E4+G4+C5:2 - E4+G4+C5:3 | "
        "F4+A4+C5:2 - F4+A4+C5:2 - F4+A4+C5:2 | -:2 F4+A4+B4:2 - F4+G4+B4:3 | "
        "D4+G4+B4:2 - D4+G4+B4:2 - D4+G4+B4:2 | -:2 E4+G4+C5:2 - E4+G4+C5:3 | "
        "E4+A4+C5:2 - E4+A4+C5:2 - E4+A4+C5:2 | -:2 F4+A4+C5:2 - D4+F4+B4:3");
    const Clip bass = Play(Bass, step,
        "C3:3 G2 G2:3 C3 | A2:3 E2 E2:3 A2 | D3:3 A2 A2:3 D3 | G2:3 D3 D3:2 F2:2 | "
        "E2:3 B2 B2:3 E2 | A2:3 E3 E3:2 G2:2 | F2:3 C3 C3:3 F2 | G2:3 D3 G2:2 B2:2");
    const Clip question = Play(Marimba, step,
        "-:2 E5 G5 B5:2 G5:2 | A5:3 E5:5 | -:2 D5 F5 A5:2 F5:2 | G5:3 D5:5 | "
        "-:2 B4 D5 G5:2 E5:2 | C5:2 E5 A5:3 G5:2 | E5:3 C5:3 A4:2 | D5:4 -:4");
    const Clip answer = Play(Flute, step,
        "G5:5 E5 G5 B5 | C6:3 A5:4 - | F5:5 D5 F5 A5 | B5:3 G5:4 - | "
        "G5:3 B5:3 D6:2 | C6:3 B5 A5:2 E5:2 | A5:3 G5 E5:2 C5:2 | D5:6 -:2");
    const Clip breather =
        Play(Bell, step, "E6:8 | -:5 C6 B5 G5 | A5:8 | -:8 | B5:8 | -:5 E6 D6 C6 | A5:8 | -:4 G5:2 D6:2");
    // These patterns have sixteen steps, so the drums span two bars and are repeated half as often
    // as there are bars.
    const Clip drums = Beat(Kick(), step, "x..ox..ox..ox..o")
                           .Add(0, Beat(Brush(), step, "o..o..o...o..o.."), 0.8)
                           .Add(0, Beat(Shaker(), step, "xoxoxoxoxoxoxoxo"), 0.3);

    return Clip()
        .Add(0, Repeat(chords, 8 * bar, 3), 0.11)
        .Add(0, question, 0.38)
        .Add(8 * bar, answer, 0.16)
        .Add(16 * bar, breather, 0.15)
        .Reverb(0.3)
        .Add(0, Repeat(bass, 8 * bar, 3), 0.38)
        .Add(0, Repeat(drums, 2 * bar, bars / 2), 0.3)
        .Loop(bars * bar);
}

/// The test bench at work: a printer's head, a ratchet, a small hammer and a thinking computer.
Clip PrototypeLoop() {
    constexpr double seconds = 8;
    // The head goes out with a rising pitch and comes back with a falling one. The second run ends
    // at 1.7 seconds, which leaves a short pause before the next pass at 2; four passes fill the
    // loop.
    const Clip printerPass = Motor({147, 196}, 0.7, {0.1, 0.15}).Add(0.9, Motor({196, 131}, 0.8, {0.1, 0.2}));
    return Clip()
        .Add(0, Repeat(printerPass, 2, 4), 0.25)
        .Add(0, Repeat(Rumble({200, 200}, 6, {1.5, 2.5}), 4, 2), 0.15)
        .Add(1.2, Beat(Metal(2100, 0.03), 0.06, "xoxoxo....xoxoxo"), 0.5)
        .Add(4.5, Beat(Metal(1150, 0.18), 0.25, "xox.x"), 0.5)
        .Add(3, Play(Beep, 0.08, "E6 - C6 G6"), 0.1)
        .Add(6.6, Crackle(4200, 0.6, 50), 0.4)
        .Reverb(0.25)
        .Loop(seconds);
}

// The names become file names and the peaks the final levels, so the gains inside a maker only
// balance its parts against each other.
constexpr Recipe loops[] = {
    {"MenuMusic", 0.5, MenuMusic},
    {"OfficeMusic", 0.4, OfficeMusic},
    {"PrototypeLoop", 0.22, PrototypeLoop},
};

}  // namespace

// The span may outlive this call because the table exists for the whole run of the program.
std::span<const Recipe> Loops() { return loops; }

}  // namespace wm::sound
