/*
 * Builds the game's sound cues, each by a function that lays short sounds over one another at
 * given seconds and gains. A layer's start is counted from the beginning of the clip and not from
 * the layer before, so lengthening one layer does not move the rest. `Reverb`, where it is used,
 * comes last and puts all the layers into one room. The table at the end pairs every function with
 * a name, and `Cues` hands that table out.
 */
#include "Recipes.h"
#include "Score.h"

// Pitched cues stay in C major and A minor, like the music, because the game often plays two or three at once.

namespace wm::sound {
namespace {

constexpr Vowel ee{320, 2500};
constexpr Vowel eh{600, 2000};
constexpr Vowel ah{850, 1300};
constexpr Vowel oo{400, 850};

// `Add` returns a reference to the temporary that starts the chain. Returning a `Clip` by value
// copies it while that temporary still lives; a reference as the return type would dangle. In the
// pair after the length, here and in the other cues, the two times add up to no more than the
// length: 0.001 and 0.069 fill the 0.07 s.
Clip Thud() { return Blip({190, 55}, 0.22).Add(0, Air({1100, 500}, 0.07, {0.001, 0.069}), 0.9); }

// The times follow the length, so one recipe serves blasts from 0.6 to 3.2 s. `seconds` must be
// above 0.01, or the second time of the pair would not be positive.
Clip Boom(double seconds) {
    return Rumble({2400, 90}, seconds, {0.004, seconds - 0.01}).Add(0, Blip({120, 32}, seconds / 2), 0.8);
}

// Buttons and panels

Clip ButtonClick() { return Blip({520, 880}, 0.07).Add(0, Air({3000, 3000}, 0.012, {0.001, 0.011}), 0.3); }

// The second blip starts 0.01 s after the first has ended, which makes two clicks of it.
Clip ButtonClick2() { return Blip({1500, 1100}, 0.03).Add(0.04, Blip({800, 1050}, 0.06)); }

Clip MenuOut() { return Air({2400, 450}, 0.3, {0.06, 0.24}).Add(0.02, Blip({660, 330}, 0.2), 0.3); }

Clip OkButton() { return Play(Marimba, 0.07, "G5 C6").Reverb(0.12); }

Clip LenguageBtn() { return Play(Pluck, 0.03, "E6").Add(0, Blip({700, 1320}, 0.05), 0.6); }

Clip LockedBtn() { return Play(Brass, 0.045, "E3:2 - C3:3").Add(0, Blip({300, 160}, 0.08), 0.7); }

Clip Slider() { return Blip({1700, 1300}, 0.03); }

Clip Yes() { return Air({600, 3200}, 0.25, {0.14, 0.11}).Add(0.1, Play(Keys, 0.06, "E5 G5 C6:3"), 0.4).Reverb(0.15); }

// Messages

Clip MessageOn() { return Blip({330, 780}, 0.12).Add(0.08, Play(Marimba, 0.1, "E6"), 0.5).Reverb(0.12); }

Clip MessageOff() { return Blip({800, 330}, 0.14); }

Clip MessageSciFiOn() {
    return Play(Beep, 0.04, "A5 E6 B5 A6:2").Add(0, Whistle({220, 1760}, 0.24, {0.1, 0.1}), 0.4).Reverb(0.35);
}

Clip MessageTextChange() { return Air({1800, 4800}, 0.1, {0.03, 0.07}).Add(0.05, Blip({990, 1180}, 0.06), 0.4); }

Clip NewsNotification() { return Play(Bell, 0.1, "E6 G5 C6:2").Reverb(0.2); }

// The second syllable starts at 0.11 s, before the first ends at 0.14 s, so that they run together
// as one word.
Clip Secretar() { return Voice({390, 440}, ah, ah, 0.14).Add(0.11, Voice({520, 660}, ah, ee, 0.26)).Reverb(0.12); }

// Workshop and factory

Clip BikePartsOn() {
    // Five beats of 0.035 s are over by 0.175 s, so the heavier clank and its blip at 0.2 s stand
    // apart from the rattle.
    return Beat(Metal(2300, 0.025), 0.035, "oxoxx").Add(0.2, Metal(780, 0.22)).Add(0.2, Blip({260, 130}, 0.1), 0.7);
}

Clip MegafactoryOn() {
    // The motor runs from 0.05 to 1.65 s. The hiss and the brass enter at 0.9 and 1.0 s, shortly
    // before its last half second begins at 1.15 s.
    return Thud()
        .Add(0.05, Motor({40, 131}, 1.6, {0.4, 0.5}), 0.5)
        .Add(0.9, Air({5000, 2500}, 0.7, {0.05, 0.6}), 0.3)
        .Add(1.0, Play(Brass, 0.15, "G3+D4+G4 C4+E4+G4+C5:6"), 0.2)
        .Reverb(0.3);
}

Clip Zvarka() { return Crackle(4200, 0.55, 90).Add(0, Motor({100, 96}, 0.45, {0.01, 0.2}), 0.15); }

Clip PrototypeVfx() {
    return Play(Pluck, 0.05, "C5 E5 G5 B5 D6 G6:3").Add(0, Air({2000, 7000}, 0.5, {0.3, 0.2}), 0.4).Reverb(0.4);
}

Clip Stamp() { return Thud().Add(0.11, Air({1600, 2400}, 0.05, {0.01, 0.04}), 0.25).Reverb(0.1); }

Clip SpeedupAction() {
    return Air({350, 4200}, 0.6, {0.35, 0.25}).Add(0, Whistle({260, 1040}, 0.55, {0.35, 0.2}), 0.15);
}

Clip SpeedUpBtnOn() { return Play(Pluck, 0.06, "G5 C6 G5 E6:2").Add(0, Blip({260, 780}, 0.25), 0.5).Reverb(0.15); }

Clip CraneMove() {
    // The first motor ends at 1.4 s and the second starts at 1.0 s, near the pitch that the first
    // has reached, so the two pass for one machine. The second ends at 6.8 s, and the clank at 6.4
    // s falls within its last 1.2 s. A change to one of these times calls for a look at the
    // others.
    return Metal(210, 0.5)
        .Add(0.1, Motor({55, 98}, 1.3, {0.5, 0.4}), 0.5)
        .Add(1.0, Motor({96, 88}, 5.8, {0.3, 1.2}), 0.5)
        .Add(0.7, Beat(Metal(900, 0.06), 0.22, "xoxoxoxoxoxoxoxoxoxoxoxo"), 0.2)
        .Add(6.4, Metal(170, 0.7), 0.8)
        .Reverb(0.25);
}

// Rewards and setbacks

Clip Bancrupt() {
    // Both lines have the same step and the same lengths, so each bass note falls with a brass
    // note as they sink by semitones. C# and F# lie outside C major.
    return Play(Brass, 0.36, "D4 C#4 C4 B3:4").Add(0, Play(Bass, 0.36, "G2 F#2 F2 E2:4"), 0.6).Reverb(0.2);
}

Clip VictoryFx() {
    // Six steps of 0.11 s lead up to the last chord, so it falls at 0.66 s in both brass lines,
    // and the bells and the air start there too. Another step length means another 0.66.
    return Play(Brass, 0.11, "G4 C5 E5 G5+E5:2 E5+C5 G5+C6+E5:8")
        .Add(0, Play(Brass, 0.11, "-:3 C4+G3:3 C4+G4+C3:8"), 0.6)
        .Add(0.66, Play(Bell, 0.06, "C6 E6 G6 C7:4"), 0.5)
        .Add(0.66, Air({7000, 6000}, 1.2, {0.005, 1.19}), 0.8)
        .Reverb(0.3);
}

Clip Yahoo() {
    // Each syllable takes up where the one before leaves off: ee to eh until 0.09 s, eh to ah from
    // 0.06 to 0.22 s, a breath, then a held oo from 0.26 s.
    return Voice({380, 480}, ee, eh, 0.09)
        .Add(0.06, Voice({480, 520}, eh, ah, 0.16))
        .Add(0.22, Air({1000, 800}, 0.07, {0.03, 0.04}), 0.3)
        .Add(0.26, Voice({800, 620}, oo, oo, 0.4))
        .Reverb(0.2);
}

Clip Firework() {
    // Starts from an empty clip because a gain can be given only through `Add`, and the whistle
    // needs one. It ends at 0.4 s, just as the boom begins.
    return Clip()
        .Add(0, Whistle({900, 2300}, 0.4, {0.1, 0.12}), 0.12)
        .Add(0.4, Boom(0.6))
        .Add(0.55, Crackle(5000, 1.2, 70), 0.9)
        .Reverb(0.3);
}

Clip Coins() {
    Dice dice(7);
    Clip shower = Play(Bell, 0.07, "G6 C7:3");
    for (int coin = 0; coin < 20; ++coin) {
        // Coin 0 falls between 0.12 and 0.16 s, coin 19 between 1.07 and 1.11 s. The random part
        // is smaller than the step of 0.05 s, so the coins keep their order. The gain sinks from
        // 0.9 to 0.235 and would turn negative from a 27th coin on.
        const double start = 0.12 + 0.05 * coin + dice.Between(0, 0.04);
        shower.Add(start, Metal(dice.Between(2200, 3600), 0.2), 0.9 - 0.035 * coin);
    }
    return shower.Reverb(0.15);
}

Clip Confetti() {
    return Blip({900, 140}, 0.1)
        .Add(0, Air({1500, 5000}, 0.2, {0.001, 0.199}))
        .Add(0.08, Crackle(6500, 0.9, 60), 0.5)
        .Add(0.08, Play(Marimba, 0.05, "C6 E6 G6 A6"), 0.2)
        .Reverb(0.2);
}

Clip PinOn() { return Blip({1400, 280}, 0.09).Add(0.07, Play(Bell, 0.05, "A6"), 0.35).Reverb(0.12); }

// Rockets

Clip Explosion() { return Boom(3.2).Add(0.25, Boom(1.4), 0.5).Add(0.3, Crackle(1500, 2.2, 60), 0.6).Reverb(0.3); }

Clip Rocketslide() {
    // The clank at 0.38 s comes just before the motor stops at 0.4 s, as if something slid home.
    return Motor({130, 220}, 0.4, {0.08, 0.15}).Add(0, Air({900, 2000}, 0.45, {0.15, 0.3})).Add(0.38, Metal(440, 0.16));
}

/// Starts 1.2 s into the ten-second countdown, so its pips fall 0.8 s after each of its own whole seconds.
Clip RocketCountDownAndLiftOff() {
    // Ten seconds less the 1.2 s already gone puts lift-off at 8.8 s. Eight beats a second apart
    // from 0.8 s end with one at 7.8 s, so the lift-off tone falls on the next beat. If the cue is
    // started at another moment, both constants must move by the same amount.
    constexpr double firstPip = 0.8;
    constexpr double liftOff = 8.8;
    return Clip()
        .Add(0, Air({3000, 1200}, liftOff + 1, {4, 2}), 0.12)
        .Add(firstPip, Beat(Beep(Pitch("A5"), 0.14), 1, "oooooxxx"), 0.4)
        .Add(liftOff, Beep(Pitch("A6"), 0.8), 0.3)
        .Add(liftOff + 0.8, Boom(2), 0.8)
        .Add(liftOff, Rumble({110, 700}, 14, {2.5, 6}, 2))
        .Add(liftOff + 1, Crackle(900, 11, 700), 0.3);
}

Clip RocketFlyTime() {
    // Four chords of 4.5 s from 2 s on come to 20 s, within the 22 s of the rumble.
    return Rumble({520, 130}, 22, {1, 9})
        .Add(0, Air({1500, 500}, 16, {3, 9}, 2), 0.25)
        .Add(2, Play(Pad, 4.5, "A3+E4+C5 F3+C4+A4 G3+D4+B4 C4+G4+E5"), 0.13);
}

/// Mission control applauds.
Clip RocketSuccessClamp() {
    constexpr int claps = 260;
    Dice dice(3);
    Clip applause;
    for (uint32_t clap = 0; clap < claps; ++clap) {
        // The sum of the two draws thickens the applause over the first second, holds it until 3 s
        // and thins it out by 4 s; a single draw would start and stop abruptly. The factor `1 -
        // start / 5` is still 0.2 at the latest clap, so no gain turns negative.
        const double start = dice.Between(0, 1) + dice.Between(0, 3);
        applause.Add(start, Clap(clap), dice.Between(0.4, 1) * (1 - start / 5));
    }
    return applause.Add(0, Play(Brass, 0.14, "C5 G4 C5 E5+C5+G4:7"), 0.2)
        .Add(0.9, Whistle({1700, 2500}, 0.35, {0.08, 0.1}), 0.1)
        .Reverb(0.35);
}

/// The transporter needs thirteen seconds to reach the pad.
Clip RocketMoveToStarBase() {
    // The hiss at 12.2 s lasts 0.8 s and so ends at thirteen, covering the stop of motor and
    // rumble at 12.8 s. A `Reverb` here would add 1.2 s to that.
    return Motor({44, 52}, 12.8, {1.2, 1.8})
        .Add(0, Rumble({160, 220}, 12.8, {1.5, 2}), 0.6)
        .Add(1, Beat(Beep(Pitch("C6"), 0.3), 1.1, "xxxxxxxxxx"), 0.12)
        .Add(12.2, Air({5500, 2800}, 0.8, {0.02, 0.7}), 0.9);
}

/// The alarm has five seconds before the explosion.
Clip RocketProblem() {
    // Eight beats of 0.6 s take 4.8 s, which leaves only the tail of the reverb to run past the
    // five. Whistle and motor share step and pattern, so they sound as one horn.
    return Beat(Whistle({520, 880}, 0.5, {0.03, 0.1}), 0.6, "xxxxxxxx")
        .Add(0, Beat(Motor({130, 220}, 0.5, {0.03, 0.1}), 0.6, "xxxxxxxx"), 0.5)
        .Reverb(0.25);
}

Clip MissonFailed() {
    // Three steps of 0.28 s make 0.84 s, where the closing chord falls and the pad joins it.
    return Play(Keys, 0.28, "E5 C5 B4 A4+E4+C4:6").Add(0.84, Play(Pad, 1.5, "A2+E3"), 0.8).Reverb(0.35);
}

// The functions above are local to this file, so a new cue can be reached only through a row here.
// The rows hold the functions themselves and not their clips, so building the table renders
// nothing.
constexpr Recipe cues[] = {
    {"ButtonClick", 0.35, ButtonClick},
    {"MenuOut", 0.28, MenuOut},
    {"OkButton", 0.32, OkButton},
    {"LenguageBtn", 0.28, LenguageBtn},
    {"LockedBtn", 0.38, LockedBtn},
    {"Slider", 0.2, Slider},
    {"MessageOn", 0.38, MessageOn},
    {"MessageSciFiOn", 0.28, MessageSciFiOn},
    {"MessageOff", 0.3, MessageOff},
    {"MessageTextChange", 0.25, MessageTextChange},
    {"BikePartsOn", 0.42, BikePartsOn},
    {"NewsNotification", 0.32, NewsNotification},
    {"MegafactoryOn", 0.6, MegafactoryOn},
    {"Zvarka", 0.16, Zvarka},
    {"Bancrupt", 0.5, Bancrupt},
    {"PrototypeVfx", 0.3, PrototypeVfx},
    {"VictoryFx", 0.6, VictoryFx},
    {"Yes", 0.35, Yes},
    {"Yahoo", 0.3, Yahoo},
    {"Firework", 0.55, Firework},
    {"Coins", 0.4, Coins},
    {"Stamp", 0.7, Stamp},
    {"SpeedupAction", 0.35, SpeedupAction},
    {"Confetti", 0.5, Confetti},
    {"PinOn", 0.42, PinOn},
    {"Explosion", 0.85, Explosion},
    {"ButtonClick2", 0.32, ButtonClick2},
    {"Rocketslide", 0.32, Rocketslide},
    {"RocketCountDownAndLiftOff", 0.8, RocketCountDownAndLiftOff},
    {"RocketFlyTime", 0.55, RocketFlyTime},
    {"RocketSuccessClamp", 0.6, RocketSuccessClamp},
    {"RocketMoveToStarBase", 0.4, RocketMoveToStarBase},
    {"RocketProblem", 0.35, RocketProblem},
    {"CraneMove", 0.4, CraneMove},
    {"MissonFailed", 0.5, MissonFailed},
    {"Secretar", 0.32, Secretar},
    {"SpeedUpBtnOn", 0.35, SpeedUpBtnOn},
};

}  // namespace

// The span refers to a constant array that lasts as long as the program, so callers may keep it.
std::span<const Recipe> Cues() { return cues; }

}  // namespace wm::sound
