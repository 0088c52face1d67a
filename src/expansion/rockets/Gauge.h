#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace wm {

struct RocketIndex;

/// A bar with its figure. Behind the value a paler bar shows where an upgrade would take it.
struct Gauge {
    Field<Graphic> preview{"preview"};
    Field<Graphic> value{"value"};
    Field<Label> label{"label"};

    void Show(float fill, std::string markup, float previewFill = 0) const;
};

/// A gauge that takes the colour of the reliability's band.
struct ReliabilityGauge : Gauge {
    /// A mark or caption that is coloured along with the bar.
    Field<Graphic> accent{"accent"};

    void ShowReliability(float reliability, float topBandAbove) const;
};

/// The figures of a whole rocket.
struct FigureGauges {
    FieldGroup<Gauge> sliderAltitude{"sliderAltitude"}, sliderCarrying{"sliderCarrying"},
        sliderReusability{"sliderReusability"};

    void ShowFigures(const RocketIndex& model) const;
};

}  // namespace wm
