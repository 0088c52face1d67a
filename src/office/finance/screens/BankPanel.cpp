/*
 * Builds the bank window, the loan badge and the refusal alert, and wires them to `InfoPanel`.
 * `Into` hands the widgets that change to its fields, and the buttons call its methods, which then
 * set texts and visibility. The controls for signing and for repaying are built together, with the
 * repayment ones hidden until `BankPanelOn` swaps them.
 */
#include "core/record/SaveData.h"
#include "kit/Kit.h"
#include "office/finance/FinanceRules.h"
#include "office/finance/InfoPanel.h"
#include "office/finance/screens/FinanceParts.h"
#include "office/finance/screens/FinanceScreens.h"
#include "office/hub/UIManager.h"
#include "office/secretary/Dialogues.h"

namespace wm {
namespace {

// The caption is handed out as well as the figure, because its wording changes between signing and
// repaying.
View Clause(Ref<Label>& caption, View figure) {
    return Row({.gap = theme::gap}, Text(Into(caption), text::body.In(theme::slate).Left().Lines(2)).Grow(), figure)
        .Height(72);
}

// The slider's bounds here are only a start: `StartSliderValue` replaces them when the window
// opens for signing. Fee and repayment price share one row, since just one of them is on show at a
// time, and the monthly label doubles as the count of months left.
View Agreement(InfoPanel& bank) {
    const TextStyle figure = text::value.Sized(40).Right();
    return kit::Card(
        Column({.justify = Align::Stretch},
            Text(Into(bank.BankAgreamentText), text::heading.Lines(1)).Named("agreement"), kit::Divider(),
            Clause(bank.loanBalanceText,
                kit::Amount(kit::Currency::Coins, Into(bank.loanAmountUI), figure.Sized(54)).Named("amount")),
            kit::Slider("size", {.min = 100'000, .max = 1'000'000, .value = 100'000, .whole = true},
                [&](float value) { bank.OnValueChanged(value); })
                .With(kit::PointingArrow(kit::Side::Left).Hidden().Into(The<Dialogues>().sliderBankInfoArrow))
                .Into(bank.sliderInstance),
            Clause(bank.loanFeeText,
                Row({}, Text(Into(bank.percentageofLoanUI), figure).Named("fee"),
                    Text(Into(bank.payOffPriceText), figure.In(theme::loss)).Named("price").Hidden())),
            kit::Divider(), Clause(bank.monthLeftText, Text(Into(bank.monthlyPaymentLoanUI), figure).Named("monthly")),
            kit::Divider(), Text(Into(bank.smallPrintText), text::caption.Left().Lines(2))),
        {theme::largeGap, 20});
}

View Gift(InfoPanel& bank) {
    return kit::Well(
        Column({.align = Align::Centre}, Text(Phrase("Bank_Gift"), text::captionOnDark.Lines(1)),
            kit::Amount(kit::Currency::Hearts, Into(bank.heartText), text::valueOnDark.Sized(48)).Named("gift")),
        theme::ink);
}

}  // namespace

View BankPanel() {
    auto& bank = The<InfoPanel>();
    // `bank` is a reference, so capturing it by reference binds to the panel itself and stays
    // valid after this function returns.
    auto close = [&] {
        bank.ButtonClick();
        bank.BankPanelOff();
    };
    View buttons = Row({.gap = theme::gap}, kit::SecondaryButton("not-now", Phrase("Bank_NotNow"), close).Grow(2),
        kit::TextButton("sign", Phrase("Bank_Sign"), [&] { bank.SignUp(); }, {.icon = "icons/pencil"})
            .Grow(3)
            .Into(bank.buyBtn),
        kit::PrimaryButton("repay", Phrase("Bank_Repay"), [&] { bank.PayOutLoanBeforTime(); })
            .Grow(3)
            .Hidden()
            .Into(bank.payOffBtn));
    View window = kit::Window(Phrase("Finance_Bank"),
        {.icon = "icons/bank", .ramp = theme::violet, .size = {1500, 860}, .onClose = close},
        Row({.gap = theme::gap, .align = Align::Stretch},
            Column({.gap = theme::gap}, Exhibit("office/vault", theme::violet).Grow(), Gift(bank)).Width(440),
            Column({.gap = theme::gap}, Agreement(bank).Grow(), buttons).Grow()));

    // It fades in on the way down, since a tall display has room to show it even where it rests.
    auto fade = [](Node& panel, float) { panel.SetOpacity(2 * (1 - panel.Position().y / InfoPanel::bankClosedY)); };
    // The window's offset cancels `bankOpenY`, so at rest it sits half a top bar off the centre.
    // The fade is 0 at `bankClosedY` and full halfway to zero: with 1000 as the closed height, 750
    // gives 0.5 and 500 gives 1.
    return Screen(
        "bank-panel", kit::Scrim(), window.Anchor(anchor::centre, {0, -InfoPanel::bankOpenY - theme::topBarHeight / 2}))
        .At(0, InfoPanel::bankClosedY)
        .Animated(fade)
        .Hidden()
        .Into(bank.bankPanel);
}

View LoanBadge() {
    auto& bank = The<InfoPanel>();
    // Read from the record as it animates, so the ring follows the loan without being told. The
    // cast keeps the fraction: 3 months of 12 would fill 0.25.
    View paid = kit::Ring(theme::volt, 150, 12).Animated([](Graphic& ring, float) {
        ring.SetFill(static_cast<float>(Record().loanMonthAmount) / finance::loanMonths);
    });
    View button = kit::HubButton("loan", "icons/contract", theme::violet, Phrase("Finance_Loan"), [&] {
        bank.BankPanelOn();
    }).Into(The<UIManager>().loan_Btn);
    // Starts hidden at `badgeOutX`, the place to which `LoanPanelOff` sends it back. The beacon
    // lights when a loan is signed and goes out once the repayment terms are opened.
    return Stack(
        paid.Anchor(anchor::top, {0, 12}).With(kit::Beacon(theme::volt.light).Into(bank.loanPanelEffect)), button)
        .Named("loan-badge")
        .Anchor(anchor::bottomLeft, {InfoPanel::badgeOutX, 10})
        .Hidden()
        .Into(bank.loanPanel);
}

View RepaymentRefusal() {
    auto& bank = The<InfoPanel>();
    auto close = [&] { bank.RefuseMessageOff(); };
    // Starts hidden at scale 0, which `RefuseRepayment` grows to 1 and `RefuseMessageOff` shrinks
    // back.
    return kit::Modal("refusal", Phrase("Bank_RefusedTitle"),
        {.icon = "icons/bank", .ramp = theme::coral, .size = {1200, 580}, .onClose = close},
        Row({.gap = theme::largeGap, .align = Align::Stretch}, Exhibit("office/refused", theme::coral).Width(380),
            Column({.gap = theme::gap}, Text(Phrase("Bank_Refused"), text::body.Sized(36).Left()).Named("text").Grow(),
                kit::SecondaryButton("ok", Phrase("Common_Ok"), close))
                .Grow()))
        .Scaled(0)
        .Hidden()
        .Into(bank.refuseMesswgeAlert);
}

}  // namespace wm
