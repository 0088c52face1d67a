#pragma once

#include <array>

#include "platform/scene/Component.h"
#include "platform/scene/Global.h"

namespace wm {

/// The workshop's checklist of the parts that the running contract demands.
class ContractDeveloperControl : public Component {
public:
    static inline Ref<ContractDeveloperControl> Instance;

    // The tiers of the design, written by the parts catalogue.
    static inline Global<int> frameNumber;
    static inline Global<int> batteryNumber;
    static inline Global<int> engineNumber;
    /// All three are exactly the partner's.
    static inline Global<bool> isCanMoveNext;

    static constexpr float openY = -265;
    static constexpr float closedY = 255;

    Field<Node> contractPanel{"contractPanel"};
    Field<Node> arrowUp{"arrowUp"}, arrowDown{"arrowDown"};
    bool isDataOpen = false;
    Field<Image> chekMarkFrame_img{"chekMarkFrame_img"}, chekMarkBattery_img{"chekMarkBattery_img"},
        chekMarkEngine_img{"chekMarkEngine_img"};
    std::array<std::string, 2> chekMarkTextures{"sales/mark-match", "sales/mark-mismatch"};
    Field<Label> frames{"frames"}, batterys{"batterys"}, engines{"engines"};

    /// Compares the design with the contract.
    void ContractControl();
    void ContractPanelOn();
    void ContractPanelOff();
    /// The handle.
    void DataOnOff();
    void CancelContract();

private:
    void Slide(bool open);
};

}  // namespace wm
