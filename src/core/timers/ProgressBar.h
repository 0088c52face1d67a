#pragma once

#include "platform/scene/Component.h"

namespace wm {

/// What the prototyping and production screens share: a round bar, and a speed-up button that opens the offer.
/// The component sits on `circle`, and starts anew each time that is shown.
class ProgressBar : public Component {
public:
    static constexpr float fullSeconds = 60;
    /// Where the speed-up button waits, beyond the right edge.
    static constexpr float speedUpOut = 250;

    Field<Node> circle{"circle"};
    Field<Graphic> circleImg{"circleImg"};
    Field<Label> progressText{"progressText"};
    Field<Node> fxHolder{"fxHolder"};
    Field<Node> info_Btn{"info_Btn"};
    Field<Node> speedup_Btn{"speedup_Btn"};
    Field<Node> speedUp_Panel{"speedUp_Panel"};

    float progress = 0;

protected:
    void DrawBar();
    void SlideSpeedUpIn(float delay);
    void SlideSpeedUpOut();
    void OpenOffer();
    void CloseOfferIfShown();
    /// Only a large batch for the open market is worth a headline.
    static bool MakesMarketNews();
};

}  // namespace wm
