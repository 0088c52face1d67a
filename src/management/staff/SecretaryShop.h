#pragma once

#include "platform/scene/Component.h"

namespace wm {

/// The choice of a secretary. It charges nothing: the fee is taken when the opening ends.
class SecretaryShop : public Component {
public:
    static inline Ref<SecretaryShop> Instance;
    /// What any choice needs in the bank, whatever the fee.
    static constexpr float coinsNeeded = 60'000;

    /// The figure and the name in the secretary's message box.
    Field<Image> currentAvatarImage;
    Field<Label> nameText;
    /// The chosen one's résumé in the picker.
    Field<Image> currentAvatarImageResume;
    Field<Label> secretaryNameText, conractFeeText, secretarySalaryText;
    /// The salary on the secretary's desk in the staff panel.
    Field<Label> secretaryEmployeesSalaryText;
    int contractFee = 0;
    int secretarySalary = 0;

    /// Chooses the candidate on the picker's page.
    void SecretaryOnOff();
};

}  // namespace wm
