#pragma once

#include <string>

#include "platform/ui/Label.h"
#include "rewards/boxes/CardFace.h"

// The views that are made while the game runs.
namespace wm {

class BoxPreview;
class CardEnumIndex;

View BoxPreviewPanel(BoxPreview& preview);

/// A card that starts face down and turns over by itself.
View RevealedCard(CardSort sort, const CardFace& face);

inline constexpr int summaryColumns = 7;
inline constexpr float summaryCardScale = 0.7f;
View SummaryCard(CardSort sort, const CardFace& face);
/// Lays the children out in centred rows.
void ArrangeSummary(Node& summary);

/// A box that waits in a slot.
View SlotCard(CardEnumIndex& card, const std::string& picture, const Phrase& name, const std::string& time);

/// Writes a phrase or a proper name, whichever it is.
void WriteCardText(Label& label, const CardText& text);

}  // namespace wm
