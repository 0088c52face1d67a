/*
 * Builds the views that tell the player about money coming in and going out: three notices under
 * the coins, the falling arrow beside the fan count, and the two countdown rows that other screens
 * place. The views hold no logic of their own; Into hands their nodes to Expences and
 * DailyRewardIncome, which then fill and show them. BuildAccountNotices needs the top bar to exist
 * already, because it hangs the arrow on that bar's fan label.
 */
#include <cmath>

#include "core/money/TopBar.h"
#include "kit/Kit.h"
#include "management/calendar/Expences.h"
#include "management/income/DailyRewardIncome.h"
#include "management/screens/ManagementParts.h"
#include "management/screens/ManagementScreens.h"

namespace wm {
namespace {

/// Notices hang under the coins, each kind in a place of its own, and let taps through.
View Notice(std::string name, int place, const Ramp& ramp, std::string_view icon, const Phrase& title, View detail) {
    // Place 0 starts 270 below the top and place 1 at 270 + 156 = 426, which leaves a gap of 12
    // between them.
    constexpr float belowTheSign = 270, height = 144;
    const float top = belowTheSign + static_cast<float>(place) * (height + 12);
    // Built at scale 0, so a notice takes up its place unseen until it is scaled up.
    return Panel({.color = theme::navy,
                     .bottom = theme::ink,
                     .radius = 42,
                     .border = 5,
                     .borderColor = ramp.light,
                     .shadow = true},
        Row({.gap = theme::gap, .padding = {21, 12, 30, 12}},
            Stack(kit::Glow(ramp.light, {170, 170}).Floating(), Picture(icon).Size(108).Animated(kit::Sway{6, 1.2f})),
            Column({.justify = Align::Centre}, Text(title, text::headingOnDark.In(ramp.light).Left().Lines(1)),
                std::move(detail))
                .Grow())
            .Fill())
        .Named(std::move(name))
        .Size(660, height)
        .Anchor(anchor::topRight, {-228, -top})
        .Readable()
        .Scaled(0);
}

View Detail(const char* key) { return Text(Phrase(key), text::bodyOnDark.Sized(30).Left()).Named("text"); }

// Coins leave the emitter downwards, between 200 and 340 degrees, and gravity speeds them on. The
// caller hides the emitter, so that it can be shown together with its notice.
View FallingCoins() {
    return New<Emitter>(ParticleStyle{.pictures = {"icons/coin"},
                            .rate = 9,
                            .duration = 2,
                            .life = {0.7f, 1},
                            .speed = {60, 200},
                            .angle = {200, 340},
                            .size = {30, 48},
                            .spin = {-240, 240},
                            .gravity = {0, -700},
                            .area = {60, 10}})
        .Floating()
        .Anchor(anchor::left, {75, -30});
}

View FanLoss() {
    return Picture("management/loss", {.tint = theme::coral.base})
        .Named("fan-loss")
        .Size(33)
        .Floating()
        .Anchor(anchor::right)
        .Animated([](Image& arrow, float time) {
            // Runs from 0 to 1 every 0.85 seconds. The arrow sinks from 12 to -12 meanwhile, and
            // its opacity drops below 1 only in the last third: at 0.5 it is 1.5, at 0.9 it is
            // 0.3.
            const float fall = std::fmod(time, 0.85f) / 0.85f;
            arrow.SetPosition({0, 12 - 24 * fall});
            arrow.SetOpacity(3 * (1 - fall));
        });
}

// The dashes stand until DailyRewardIncome::UpdateUI writes the first countdown into the label
// kept in the given field. The fixed width keeps the caption from shifting as the digits change.
View PayoutCountdown(Field<Label>& countdown) {
    return kit::Well(Row({.gap = theme::smallGap}, Picture("icons/clock").Size(48),
                         Text(Phrase("Accounts_NextPayout"), text::captionOnDark.Left()).Grow(),
                         Text("--:--:--", text::valueOnDark.In(theme::volt.light).Right())
                             .Named("next-payout")
                             .Width(190)
                             .Into(countdown)),
        theme::ink);
}

}  // namespace

View ChargerPayoutCountdown() { return PayoutCountdown(The<DailyRewardIncome>().chargerIncomText); }

View SharingPayoutCountdown() { return PayoutCountdown(The<DailyRewardIncome>().sharingIncomText); }

void BuildAccountNotices() {
    auto& calendar = The<Expences>();
    auto& daily = The<DailyRewardIncome>();
    // The label is taken over first because the next line adds the arrow to it; fans_txt must be
    // filled by then.
    calendar.fansText = The<TopBar>().fans_txt;
    calendar.fansText->Add(FanLoss().Hidden().Into(calendar.fansEffect));

    // Expenses and income share place 0 and would cover each other if both were shown, while the
    // daily notice sits at place 1 and can appear beside either.
    Mount(Layer::Toast,
        Screen("accounts",
            // The top bar shows the date in one piece; its parts are kept for the history and the gallery.
            Stack(Text(Into(calendar.dayText), text::body), Text(Into(calendar.monthText), text::body),
                Text(Into(calendar.yearText), text::body))
                .Hidden(),
            Notice("expenses", 0, theme::coral, "icons/calendar", Phrase("Accounts_ExpensesTitle"),
                Detail("Accounts_ExpensesText"))
                .With(FallingCoins().Hidden().Into(calendar.expensesEffect))
                .Into(calendar.expensesMessageAlerrt),
            Notice("income", 0, theme::teal, "icons/coins-medium", Phrase("Accounts_IncomeTitle"),
                Detail("Accounts_IncomeText"))
                .Into(calendar.incomeMessageAlerrt),
            Notice("daily", 1, theme::volt, "icons/coins-large", Phrase("Accounts_DailyTitle"),
                Text(Into(daily.incomeMessageAlertAmount), text::valueOnDark.Sized(48).Left()).Named("amount"))
                .Into(daily.incomeMessageAlert)));
}

}  // namespace wm
