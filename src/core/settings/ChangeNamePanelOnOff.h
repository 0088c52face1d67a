#pragma once

#include "platform/scene/Component.h"

namespace wm {

class NullableString;

/// The panel in which the player's companies get new names, for hearts.
class ChangeNamePanelOnOff : public Component {
public:
    static inline Ref<ChangeNamePanelOnOff> Instance;
    static constexpr float heartPrice = 1000;
    static constexpr float panelIn = -310, panelOut = 500;

    Field<Node> changeNamePanel{"changeNamePanel"};
    Field<TextField> companyName{"companyName"}, chargerName{"chargerName"}, sharingName{"sharingName"};
    Field<Node> chargerCircleEffect{"chargerCircleEffect"}, sharingCircleEffect{"sharingCircleEffect"};
    Field<Node> inputCompanyBtn{"inputCompanyBtn"}, inputChargerBtn{"inputChargerBtn"},
        inputSharingBtn{"inputSharingBtn"};

    void NamePanelOn();
    void NamePanelOff();
    /// The company is saved under its new name; the old file stays.
    void ChangeCompanyName();
    void ChangeChargerName();
    void ChangeSharingName();

private:
    void Rename(NullableString& name, const TextField& field, Node& confirmButton);
};

}  // namespace wm
