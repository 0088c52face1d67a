#pragma once

#include <string>

#include "platform/draw/Bitmap.h"
#include "platform/scene/Component.h"

namespace wm {

/// Shares a card of the new bike, and pays for it.
class ShareOnSocialMedia : public Component {
public:
    Field<Label> dateText{"dateText"};
    Field<Node> share_Panel{"share_Panel"};        ///< The card, shown for the one frame in which it is captured.
    Field<Node> preShare_Panel{"preShare_Panel"};  ///< What gives way to it.
    Field<Node> ebikeLogo{"ebikeLogo"};
    Field<Node> dataInfo{"dataInfo"};
    std::string shareMessage;
    float shareReward = 1'000'000;

    void ShareScore();

    /// The 4:3 strip at the right edge of a screen; all of a narrower one.
    static Bitmap CardStrip(const Bitmap& screen);

private:
    Routine TakeScreenShotAndShare();
    void ShowCard(bool shown);
};

}  // namespace wm
