#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace wm {

class PrizeWheel;

/// The office's prize wheel: paid and free spins, and the claim of what they win.
class SpinActivator : public Component {
public:
    static inline Ref<SpinActivator> Instance;

    Field<Node> panel;
    Field<Node> wheelStand;  ///< What grows and shrinks: the wheel with its frame.
    Field<Button> spinButtonPay;
    Field<Label> spinButtonPayText;
    Field<Button> spinButtonFree;
    Field<PrizeWheel> wheelWidget;
    Field<Node> claimRewardPanel;
    Field<Image> claimPicture;
    Field<Label> claimName;
    Field<Button> claimRewardButton;
    std::vector<std::string> factoryTextures;
    std::vector<std::string> partsTextures;
    std::vector<std::string> dreamsTextures;
    std::vector<std::string> frameTextures;
    std::vector<std::string> valueTextures;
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
    void RewardFactorySetup();
    void RewardPartsSetup();
    void RewardDreamsSetup();
    void RewardFrameSetup();
    void RewardEmpty();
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
    void GrantBuilding();
    void HideClaimPanel();

    std::optional<int> prize_;  ///< From the start of a spin until its claim.
};

}  // namespace wm
