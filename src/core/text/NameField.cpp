/*
 * Prepares a name field on each showing, and brings back the apply button once the player edits
 * it.
 */
#include "core/text/NameField.h"

#include "core/record/SaveData.h"
#include "platform/ui/TextField.h"

namespace wm {

void NameField::OnCreated() {
    if (!myText) myText = &dynamic_cast<TextField&>(GetNode());
    myText->onEdited.Bind([this](const std::string&) { ClearText(); });
}

void NameField::OnShown() {
    After(0.3f, [this] {
        // Checked after the delay, so a contract set meanwhile still counts.
        if (Record().isContractOn) return;
        myText->SetTextSilently("");
        myText->SetUsable(true);
        apply_Btn->Hide();
    });
}

void NameField::ClearText() { apply_Btn->Show(); }

}  // namespace wm
