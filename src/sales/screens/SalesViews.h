#pragma once

#include "design/bike/BikeView.h"
#include "kit/Kit.h"
#include "sales/rating/PartTiers.h"

// What the sales screens are assembled from.
namespace wm {

View ReviewScreen();
View WorthPanel();
View BatchScreen();
View SpeedUpOffer();
/// The figures and effects of a running sale, over the office.
View SaleFigures();
View CampaignPanel();
View DeliveryNotice();
View ContractScreen();
View HistoryScreen();

/// A bike on a lit turntable. It fits itself into the room it is given.
View OnTurntable(ViewOf<BikeView> bike);
/// Five stars that fill from the left.
View Stars(float width, Slot<Graphic> fill);
/// "Frame", "Battery" or "Engine".
Phrase PartCaption(int part);
std::string PartIcon(int part, int tier);
/// What breaking the running contract would cost now.
Phrase PenaltyNotice();
/// An icon, then a caption over its value.
View CaptionedValue(View icon, const Words& caption, View value, bool onDark = true);

}  // namespace wm
