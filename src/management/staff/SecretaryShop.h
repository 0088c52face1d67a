#pragma once

#include "platform/scene/Component.h"

namespace wm {

/// The choice of a secretary. It charges nothing: the fee is taken when the opening ends.
class SecretaryShop : public Component {
public:
    static inline Ref<SecretaryShop> Instance;
    /// What any choice needs in the bank, whatever the fee.
    static constexpr float coinsNeeded = 60'000;

    int contractFee = 0;
    int secretarySalary = 0;

    /// Chooses the candidate on the picker's page.
    void SecretaryOnOff();
};

}  // namespace wm
