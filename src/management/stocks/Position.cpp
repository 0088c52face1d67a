/*
 * Shows how a position stands: the sign of `benefit` picks the arrow and the label's colour, and
 * at exactly zero both arrows are hidden and the colour given as `even` is used.
 */
#include "management/stocks/Position.h"

#include "management/stocks/Chart.h"
#include "platform/formats/Numbers.h"
#include "platform/ui/Label.h"

namespace wm {

void Position::UpdateValues(float newBenefit) {
    benefit = newBenefit;
    ShowTrend(benefit, *text_name, arrow, Rgb(0xFF0000));
    text_name->SetText(type + ": " + Shortest(benefit));
}

void ShowTrend(float benefit, Label& label, const std::array<Field<Graphic>, 2>& arrows, Color even) {
    arrows[0]->SetVisible(benefit > 0);
    arrows[1]->SetVisible(benefit < 0);
    label.SetColor(benefit > 0 ? Chart::colUP : benefit < 0 ? Chart::colDOWN : even);
}

}  // namespace wm
