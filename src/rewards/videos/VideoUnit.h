#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace wm {

/// The video service knows the game by other ids on an iOS device.
#if defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
inline constexpr bool usesIosIds = true;
#else
inline constexpr bool usesIosIds = false;
#endif

/// One kind of video that the video service keeps loaded for the game.
class VideoUnit : public Component {
public:
    std::string _androidAdUnitId;
    std::string _iOSAdUnitId;
    std::string _adUnitId;  ///< The one in use.

    /// Does nothing while the last probe says offline.
    void LoadAd();

protected:
    /// `kind` is the unit's name in the configuration: "Rewarded" or "Interstitial".
    explicit VideoUnit(std::string_view kind);

    /// Starts a new probe, and answers by the one before.
    static bool ProbeAndTellIfOnline();
    void Load();
    /// How the log line of a failed load begins.
    virtual std::string LoadFailure() const = 0;
};

}  // namespace wm
