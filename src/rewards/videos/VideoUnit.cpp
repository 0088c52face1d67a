/*
 * Picks a unit's id for the platform from the configuration and loads its video when the
 * connection flag allows it; a failed load is logged with the subclass's own wording.
 */
#include "rewards/videos/VideoUnit.h"

#include "core/record/SaveData.h"
#include "core/settings/CheckInternet.h"
#include "platform/services/Configuration.h"
#include "platform/services/Log.h"
#include "platform/services/Videos.h"

namespace wm {

// The kind completes the key: "Rewarded" reads videos.androidRewardedUnit and
// videos.iosRewardedUnit.
VideoUnit::VideoUnit(std::string_view kind)
    : _androidAdUnitId(Config().Text("videos.android" + std::string(kind) + "Unit")),
      _iOSAdUnitId(Config().Text("videos.ios" + std::string(kind) + "Unit")),
      _adUnitId(usesIosIds ? _iOSAdUnitId : _androidAdUnitId) {}

void VideoUnit::LoadAd() {
    if (ProbeAndTellIfOnline()) Load();
}

bool VideoUnit::ProbeAndTellIfOnline() {
    CheckInternet::Instance->CheckForInternet();
    return Record().isInternetConection;
}

void VideoUnit::Load() {
    if (const auto error = Videos().Load(_adUnitId)) LogWarning(LoadFailure() + error->Text());
}

}  // namespace wm
