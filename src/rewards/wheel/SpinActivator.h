#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "rewards/boxes/CardFace.h"
#include "rewards/wheel/WheelRules.h"

namespace wm {

class PrizeWheel;

/// The office's prize wheel: paid and free spins, and the claim of what they win.
class SpinActivator : public Component {
public:
    static inline Ref<SpinActivator> Instance;

    SpinActivator();

    Field<Node> panel{"panel"};
    Field<Node> backdrop{"backdrop"};
    Field<Node> wheelStand{"wheelStand"};  ///< What grows and shrinks: the wheel with its frame.
    Field<Button> spinButtonPay{"spinButtonPay"};
    Field<Label> spinButtonPayText{"spinButtonPayText"};
    Field<Button> spinButtonFree{"spinButtonFree"};
    Field<PrizeWheel> wheelWidget{"wheelWidget"};
    Field<Node> claimRewardPanel{"claimRewardPanel"};
    Field<Image> claimPicture{"claimPicture"};
    Field<Label> claimName{"claimName"};
    Field<Label> claimGroup{"claimGroup"};  ///< What kind of part a part is, which its name does not say.
    Field<Button> claimRewardButton{"claimRewardButton"};
    // What the claim panel shows for each prize, in the order in which they are given out.
    std::vector<CardFace> factoryTextures;
    std::vector<CardFace> partsTextures;
    std::vector<CardFace> dreamsTextures;
    std::vector<CardFace> frameTextures;
    std::vector<CardFace> valueTextures;
    bool isWhatchAds = false;  ///< A free spin waits for its video.
    bool isColected = false;
    int result = 0;  ///< The price worked out last.

    void SpinWheelOn();
    /// A prize that is drawn and not yet claimed is granted.
    void SpinWheelOff();
    void SpinPayStart();
    void WhatchAds();
    /// The free spin, once its video has been watched.
    void SpinAdsStart();
    int PriceForPayBtn();
    static std::string FormatNumber(float value);

    void ClaimButtonSetup(int index);
    void RewardCoinsClaimBtnSetup(int index) { Claim(index); }
    void RewardHeartsClaimBtnSetup(int index) { Claim(index); }
    void RewardFactorySetup() { Claim(wheel::nextBuilding); }
    void RewardPartsSetup() { Claim(wheel::nextPart); }
    void RewardDreamsSetup() { Claim(wheel::nextDream); }
    void RewardFrameSetup() { Claim(wheel::nextShape); }
    void RewardEmpty() { Claim(wheel::nothing); }
    void ClaimRewardPaneloff();

private:
    void Start() override;
    void OnSceneEnding() override;

    void ShowPrice();
    void ScaleButtons(float scale, float seconds);
    void Spin();
    void ShowPrize(int index);
    void Claim(int index);
    void Grant(int index);
    void GrantBuilding(int number);
    void SettlePrize();
    const CardFace& FaceOf(int index) const;
    void HideClaimPanel();

    bool isOpen_ = false;
    RoutineId prizeWait_{};
    std::optional<int> prize_;  ///< From the start of a spin until its claim.
};

}  // namespace wm
