#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace wm {

class InterstitialAds;
class RewardedAds;

/// Wakes the video service and has the first videos loaded.
class AdsInitializer : public Component {
public:
    AdsInitializer();

    std::string _androidGameId;
    std::string _iOSGameId;
    bool _testMode = false;
    Field<InterstitialAds> interstitialAds{"interstitialAds"};
    Field<RewardedAds> rewardedAds{"rewardedAds"};
    std::string _gameId;  ///< The one in use.

private:
    void Start() override;
};

/// Stands for the video service in the scene. The service itself outlives every scene.
class AdManager : public Component {
public:
    static inline Ref<AdManager> Instance;
};

}  // namespace wm
