#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "rewards/videos/VideoUnit.h"

namespace wm {

enum class VideoCompletion;

/// Shows a rewarded video and, when it has been watched to its end, pays the first of those who may be waiting for one.
class RewardedAds : public VideoUnit {
public:
    static inline Ref<RewardedAds> Instance;

    RewardedAds() : VideoUnit("Rewarded") {}

    /// The requester sets its own flag first. Does nothing while the last probe says offline.
    void PlayRewardedVideoAdWithDelay();
    void ShowAd();

private:
    void OnSceneEnding() override;
    std::string LoadFailure() const override { return "Error loading Ad Unit " + _adUnitId + ": "; }
    void OnShowFinished(const std::string& unitId, VideoCompletion completion);
    static void DispatchReward();
};

}  // namespace wm
