#pragma once

#include "platform/ui/View.h"

namespace wm {

class Dialogues;
class UIManager;

/// Every box in which the secretary speaks or asks, with the catcher of the tap that closes them.
View MessageBoxes(Dialogues& dialogues, UIManager& office);
View LoanNotice(Dialogues& dialogues);

View IntroWindow(Dialogues& dialogues);
View SecretaryChoice(Dialogues& dialogues);
View DreamChooser(Dialogues& dialogues);

}  // namespace wm
