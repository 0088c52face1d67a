/*
 * Fills bars and writes their labels, either for a reliability, coloured by its band, or for a
 * rocket's three figures.
 */
#include "expansion/rockets/Gauge.h"

#include "expansion/rockets/RocketRules.h"
#include "platform/formats/Numbers.h"
#include "platform/ui/Label.h"

namespace wm {

void Gauge::Show(float fill, std::string markup, float previewFill) const {
    preview->SetFill(previewFill);
    value->SetFill(fill);
    label->SetMarkup(std::move(markup));
}

void ReliabilityGauge::ShowReliability(float reliability, float topBandAbove) const {
    const ReliabilityBand band = BandOf(reliability, topBandAbove);
    // Only the number takes the band's ink; the "/100" stays outside it.
    Show(reliability, Inked(band.ink, std::to_string(ReliabilityPercent(reliability))) + "/100");
    value->SetColor(band.fill);
    accent->SetColor(band.fill);
}

void FigureGauges::ShowFigures(const RocketIndex& model) const {
    // Bars take fractions, so half of `fullAltitude` fills half the bar. With no third argument
    // the preview bar is emptied.
    sliderAltitude.Show(model.currentAltitude / fullAltitude, Shortest(model.currentAltitude) + "km");
    sliderCarrying.Show(model.currentPayload / fullPayload, Shortest(model.currentPayload) + "t");
    sliderReusability.Show(model.currentReusability / fullReusability, Shortest(model.currentReusability));
}

}  // namespace wm
