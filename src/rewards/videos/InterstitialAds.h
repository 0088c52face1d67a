#pragma once

#include "rewards/videos/VideoUnit.h"

namespace wm {

/// The game never breaks in on the player with a video, so asking for one shows nothing.
class InterstitialAds : public VideoUnit {
public:
    static inline Ref<InterstitialAds> Instance;

    InterstitialAds() : VideoUnit("Interstitial") {}

    void PlayInterstitialAd(float /*delay*/) {}
    void PlayEveryRandom23TimesInterstitialAd(float /*delay*/) {}

private:
    std::string LoadFailure() const override { return "Error loading Ad Unit: " + _adUnitId + " - "; }
};

}  // namespace wm
