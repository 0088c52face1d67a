/*
 * Empties and unlocks the name field when no contract runs; otherwise locks it and writes the
 * running partner's name 0.3 seconds after the panel is shown.
 */
#include "sales/contracts/BikeNameContract.h"

#include "core/record/SaveData.h"
#include "platform/ui/TextField.h"
#include "sales/contracts/Partners.h"

namespace wm {

void BikeNameContract::OnShown() {
    if (!Record().isContractOn) {
        myText->SetTextSilently("");
        myText->SetUsable(true);
        return;
    }
    applyBtn->Show();
    if (const auto partner = RunningPartner(Record())) {
        myText->SetUsable(false);
        After(0.3f, [this, partner] { myText->SetText(PartnerName(*partner, Record())); });
    }
}

}  // namespace wm
