#pragma once

#include "platform/scene/Component.h"

namespace wm {

/// The last panel of a design, with or without a picture for the gallery.
class TakeScreenshot : public Component {
public:
    static inline Ref<TakeScreenshot> Instance;

    Field<Node> shareSetUp_Panel{"shareSetUp_Panel"};  ///< The step before; the workshop's `share_Panel`.
    Field<Node> share_Panel{"share_Panel"};
    Field<Node> applyBtn{"applyBtn"};
    Field<Node> ratingText{"ratingText"};  ///< Stands in for the button in the picture.
    Field<Label> dateText{"dateText"};
    Field<Node> finishPointArrow{"finishPointArrow"};

    void LastPanelOn();
    void TakeScreenShot();
    void CloseCreatBike();

    /// Raised once the picture has been taken.
    Event<> onCaptured;

private:
    void OpenFinalPanel();
    Routine CaptureIt();
    Routine AwaitConfirmation();
};

}  // namespace wm
