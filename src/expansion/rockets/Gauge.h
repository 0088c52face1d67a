#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace wm {

struct RocketIndex;

/// A bar with its figure. Behind the value a paler bar shows where an upgrade would take it.
struct Gauge {
    Field<Graphic> preview;
    Field<Graphic> value;
    Field<Label> label;

    void Show(float fill, std::string markup, float previewFill = 0) const;
};

/// A gauge that takes the colour of the reliability's band.
struct ReliabilityGauge : Gauge {
    /// A mark or caption that is coloured along with the bar.
    Field<Graphic> accent;

    void ShowReliability(float reliability, float topBandAbove) const;
};

/// The figures of a whole rocket.
struct FigureGauges {
    Gauge sliderAltitude, sliderCarrying, sliderReusability;

    void ShowFigures(const RocketIndex& model) const;
};

}  // namespace wm
