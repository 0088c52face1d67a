#pragma once

#include <string>

#include "core/money/CountUp.h"
#include "expansion/rockets/RocketComponent.h"
#include "expansion/rockets/RocketRules.h"

namespace wm {

/// Raises the part on show, a level at a time, for rocket cards and coins.
class RocketItemUpdater : public RocketComponent {
public:
    int rocketIndex = 0;

    /// This and the pictures of the two panels have the part's highlight as their first child.
    Field<Image> partsExample{"partsExample"};
    Field<Button> upgradeCurrentCardsBtn{"upgradeCurrentCardsBtn"};
    Field<Graphic> cardsFill{"cardsFill"};
    Field<Node> cardsReadySign{"cardsReadySign"};
    Field<Label> cards_txt{"cards_txt"}, upgradePrice_txt{"upgradePrice_txt"};

    void UpdateItemsUI();
    void WarningUpgradeMessage();
    void UpgradePanel2On();
    void UpgradePanel2Off();
    void UpgradeItem();
    void UpgradePanel3On();
    void UpgradePanel3Off();
    static std::string FormatNumber(float num);

private:
    void OnShown() override;

    UpgradeOffer Offer() const;
    void ShowPart(Image& picture) const;
    std::string CardsText() const;
    float CardsFill() const;

    RocketPart part_ = RocketPart::FirstStage;
    CountUp charge_;
};

}  // namespace wm
