/*
 * Reads the ids and the test flag from the configuration, then on start initializes the video
 * service and asks for the first rewarded and interstitial videos.
 */
#include "rewards/videos/AdsInitializer.h"

#include "platform/services/Configuration.h"
#include "platform/services/Log.h"
#include "platform/services/Videos.h"
#include "rewards/videos/InterstitialAds.h"
#include "rewards/videos/RewardedAds.h"

namespace wm {

// _gameId copies one of the two ids, so it must stay declared after them.
AdsInitializer::AdsInitializer()
    : _androidGameId(Config().Text("videos.androidGameId")),
      _iOSGameId(Config().Text("videos.iosGameId")),
      _testMode(Config().Flag("videos.testMode")),
      _gameId(usesIosIds ? _iOSGameId : _androidGameId) {}

void AdsInitializer::Start() {
    if (const auto error = Videos().Initialize(_gameId, _testMode)) {
        return LogWarning("Video service initialization failed: " + error->Text());
    }
    rewardedAds->LoadAd();
    interstitialAds->LoadAd();
}

}  // namespace wm
