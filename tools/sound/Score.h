#pragma once

#include "Instruments.h"

#include <string_view>

namespace wm::sound {

/// The frequency of a note written like "A4", "F#5" or "Bb3".
double Pitch(std::string_view note);

/// Plays written music. Notes are separated by spaces and last one step, or as many as follow a colon;
/// "+" joins notes into a chord, "-" is a rest, and "|" marks a bar for the reader:
///
///     Play(Keys, 0.25, "C4+E4+G4:3 - | A4 B4 C5:2")
Clip Play(Instrument instrument, double stepSeconds, std::string_view score);

/// Plays a drum on a grid of steps: "x" is a hit, "o" a soft one, "." a rest.
Clip Beat(const Clip& drum, double stepSeconds, std::string_view pattern);

}  // namespace wm::sound
