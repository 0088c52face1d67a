#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace wm {

struct VideoError;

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
    virtual std::string LoadFailure(const VideoError& error) const = 0;
};

}  // namespace wm
