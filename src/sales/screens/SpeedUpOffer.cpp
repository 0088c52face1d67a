/*
 * Builds the offer to shorten a running wait, through a free button or one that costs hearts; both
 * taps go to SpeedUpButton. The same hidden panel is handed to four holders, the two timers, the
 * dialogues and the news, so a change made by one is seen by the others.
 */
#include "core/timers/CountDownTimer.h"
#include "core/timers/CountDownTimer2.h"
#include "office/news/News.h"
#include "office/secretary/Dialogues.h"
#include "platform/formats/Numbers.h"
#include "sales/batch/SpeedUpButton.h"
#include "sales/screens/SalesViews.h"

namespace wm {

View SpeedUpOffer() {
    auto& offer = The<SpeedUpButton>();
    auto& prototype = The<CountDownTimer>();
    // The sparkle sits on the middle of the ring's band: 190 / 2 - 20 / 2 = 85 from the centre.
    // Turning fxHolder thus carries it round the ring.
    View stopwatch = kit::Ring(theme::violet, 190, 20)
                         .Into(offer.circleImg)
                         .With(Picture("core/fast-forward").Size(110).Animated(kit::Pulse{0.1f, 0.7f}),
                             Stack(Picture("core/fx-sparkle").Size(64).At(0, 85)).Into(offer.fxHolder));
    View gift = Row({.gap = theme::smallGap, .justify = Align::Centre},
        Picture("icons/gift").Size(64).Into(prototype.offerCondition),
        kit::ButtonText({Phrase("Common_Free"), Into(prototype.offerCaption)}, theme::volt, 36));
    // Price and starting place come from SpeedUpButton's own constants, so the label and the
    // withdrawn position cannot drift from what the component uses.
    return kit::Glass(Column({.gap = theme::spendingGap}, Text(Phrase("Sales_SpeedUp"), text::headingOnDark.Lines(1)),
                          Stack(std::move(stopwatch)),
                          Tappable(
                              "free", [&] { offer.SpeedUpTimeAds(); }, kit::ButtonFace(theme::volt, std::move(gift)),
                              kit::PointingArrow(kit::Side::Left).Into(offer.pointArrow))
                              .Height(theme::buttonHeight),
                          kit::TextButton("hearts", Grouped(SpeedUpButton::heartPrice),
                              [&] { offer.SpeedUpTimeHearts(); }, {.ramp = theme::blue, .icon = "icons/heart"})))
        .Named("speed-up")
        .Width(370)
        .Anchor(anchor::right, {SpeedUpButton::withdrawnX, -140})
        .Hidden()
        .Carry(offer)
        .Into(prototype.speedUp_Panel, The<CountDownTimer2>().speedUp_Panel, The<Dialogues>().speedupTimer,
            The<News>().speedupTimer);
}

}  // namespace wm
