#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Global.h"

namespace wm {

/// The passing offer to speed up the prototyping or the production bar. Showing its node starts it.
class SpeedUpButton : public Component {
public:
    static inline Ref<SpeedUpButton> Instance;
    /// The countdown stands still. The secretary and the news pause and resume it through this.
    static inline Global<bool> isTimerCompleted{true};

    static constexpr float heartPrice = 50;
    static constexpr float offerSeconds = 9;
    static constexpr float withdrawnX = 550;

    Field<Node> pointArrow{"pointArrow"};
    Field<Node> fxHolder{"fxHolder"};
    Field<Graphic> circleImg{"circleImg"};
    float progress = 0;
    float timeLeft = offerSeconds;
    bool isArrowShowed = false;  ///< A speed-up has been used, so the player needs no arrow.
    bool isSpeedupBtnHeartsClicked = false;
    bool isSpeedupBtnAdsClicked = false;

    void SpeedUpTimeHearts();
    /// The free speed-up.
    void SpeedUpTimeAds();
    void SpeedUpProcessOff();

private:
    void OnShown() override;
    void Update(float seconds) override;
    bool IsOnOffer() const;
    void SpeedUp();

    bool isWithdrawn_ = false;
};

}  // namespace wm
