/*
 * Opens the bank window either for signing a loan or for repaying one early, and moves the money
 * both ways. `BankPanelOn` picks the side from `isLoan`. Slider moves run through `ChooseAmount`,
 * which puts the offer into the save record; `SignUp` and `PayOutLoanBeforTime` hand the sums to
 * `countIn_` and `countOut_`, whose `entries` switch the loan on or off in the record.
 * `bankClosing_` holds the pending hide of the window, so code that opens or closes it stops that
 * routine first.
 */
#include "core/effects/vfxController.h"
#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "core/timers/CountDownTimer.h"
#include "office/finance/FinanceRules.h"
#include "office/finance/InfoPanel.h"
#include "office/hub/UIManager.h"
#include "office/secretary/Dialogues.h"
#include "platform/formats/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace wm {
namespace {

constexpr float countSeconds = 3;

std::string SpacedDollars(float amount) { return "$ " + Grouped(amount); }

void CloseFinancePanel() { UIManager::Instance->MouseClick("InfoOff"); }

}  // namespace

void InfoPanel::BankPanelOn() {
    ButtonClick();
    bankBadge->Hide();
    // Without this, reopening within half a second of closing would let the earlier hide take the
    // window away again.
    StopRoutine(bankClosing_);
    bankPanel->Show();
    bankPanel->MoveYTo(bankOpenY, 1).With(Ease::InOutBack).Delay(0.2f);

    const bool isRepaying = Record().isLoan;
    sliderInstance->SetVisible(!isRepaying);
    percentageofLoanUI->SetVisible(!isRepaying);
    buyBtn->SetVisible(!isRepaying);
    payOffPriceText->SetVisible(isRepaying);
    payOffBtn->SetVisible(isRepaying);
    if (isRepaying) return ShowRepaymentTerms();

    ShowSigningTerms();
    if (!Record().isBankTut) After(0.5f, [] { Dialogues::Instance->MessageBankTutOn2(); });
}

void InfoPanel::ShowSigningTerms() {
    BankAgreamentText->SetText(Phrase("ДОГОВОР О БАНКОВСКОМ КРЕДИТЕ"));
    loanBalanceText->SetText(Phrase("Заем"));
    monthLeftText->SetText(Phrase("Ежемесячно оплата"));
    loanFeeText->SetText(Phrase("Каждый месяц, начиная с сегодняшнего дня"));
    smallPrintText->SetText(Phrase("Bank_Term"));
    StartSliderValue();
    // The slider is silent when its value still lies in the new range.
    ChooseAmount(sliderInstance->Value());
}

void InfoPanel::ShowRepaymentTerms() {
    const SaveData& record = Record();
    loanPanelEffect->Hide();
    BankAgreamentText->SetText(Phrase("ДОГОВОР О ДОСРОЧНОМ ПОГАШЕНИИ"));
    loanBalanceText->SetText(Phrase("Остаток средств"));
    monthLeftText->SetText(Phrase("Осталось месяцев"));
    loanFeeText->SetText(Phrase("Погасить кредит досрочно"));
    smallPrintText->SetText(Phrase("Bank_Penalty").With("penalty", Grouped(loanPayOutPenalty * 100)));
    loanAmountUI->SetText(Grouped(record.bankLoanAmount));
    // This label shows the instalment while signing; here it counts the months left, so 12 months
    // with 5 gone would read 7.
    monthlyPaymentLoanUI->SetText(std::to_string(finance::loanMonths - record.loanMonthAmount));
    payOffPriceText->SetText(SpacedDollars(RepaymentPrice()));
    heartText->SetText("-" + std::to_string(record.bankLoanHeartsGift));
}

void InfoPanel::StartSliderValue() {
    const finance::LoanRange range = finance::LoanRangeFor(Record().coinsCost);
    sliderInstance->SetBounds(range.least, range.most);
}

void InfoPanel::OnValueChanged(float value) {
    ChooseAmount(value);
    Game::Instance->OnSaveGame();
    Dialogues::Instance->ArrowSliderBankInfoOff();
}

void InfoPanel::ChooseAmount(float amount) {
    // The bank can stand open for signing while a loan lands; that loan's figures are settled.
    if (Record().isLoan || isBankLoan()) return;
    if (amount <= 0) amount = sliderInstance->Min();

    const finance::LoanTerms terms = finance::TermsOfLoan(amount);
    Record().bankLoanAmount = amount;
    Record().monthlyLoanPayment = terms.instalment;
    // Despite its name, this holds the monthly fee in dollars, as its label shows.
    percentage = terms.monthlyFee;
    heartAmount = terms.heartsGift;

    loanAmountUI->SetText(SpacedDollars(amount));
    percentageofLoanUI->SetText(SpacedDollars(percentage));
    monthlyPaymentLoanUI->SetText(SpacedDollars(terms.instalment));
    heartText->SetText("+" + std::to_string(heartAmount));
}

void InfoPanel::SignUp() {
    ButtonClick();
    if (Record().isLoan || isBankLoan()) return BankPanelOff();

    // A redraw since the slider last moved has dropped the amount from the record.
    ChooseAmount(sliderInstance->Value());
    // Read and cleared by `BankPanelDeactive`, which then waits before it closes the finance
    // window.
    isLoanSigned = true;
    // The gift is captured by value, so the record keeps the number of hearts granted now, which
    // is what an early repayment takes back.
    countIn_.Start({
        .seconds = countSeconds,
        .coins = Record().bankLoanAmount,
        .hearts = static_cast<float>(heartAmount),
        .entries =
            [gift = heartAmount](SaveData& record) {
                record.isLoan = true;
                record.bankLoanHeartsGift = gift;
            },
        .then = [this] { UpdateInfoUI(); },
    });
    vfxController::Instance->FxHearts3();
    Dialogues::Instance->LoanStartMessageOn();
    StartRoutine(HandOverLoan());
    loanPanelEffect->Show();
    // The delay of 4 seconds outlasts the 3 second count, so the badge arrives after the money.
    SlideBadge(badgeInX, 4, 0.5f);
}

// The coins start as the window begins to close, 0.3 seconds after signing, and are hidden again
// at 3.3.
Routine InfoPanel::HandOverLoan() {
    co_await Seconds(0.3f);
    BankPanelOff();
    vfx_Coins[loanEffect]->Show();
    co_await Seconds(3);
    vfx_Coins[loanEffect]->Hide();
}

float InfoPanel::RepaymentPrice() const {
    return Record().bankLoanAmount + Record().bankLoanAmount * loanPayOutPenalty;
}

void InfoPanel::PayOutLoanBeforTime() {
    ButtonClick();
    // The last instalment may have ended the loan while the bank stood open.
    if (!Record().isLoan || isPayOutLoan()) return BankPanelOff();

    const auto gift = static_cast<float>(Record().bankLoanHeartsGift);
    // The balance must exceed the price: with 100,000 owed and a penalty of 0.1 the price is
    // 110,000, and a balance of exactly that is refused. The hearts given at signing must be there
    // to return too.
    if (Record().coinsCost <= RepaymentPrice() || !Game::Instance->HasEnoughHearts(gift)) {
        StopRoutine(bankClosing_);
        bankClosing_ = StartRoutine(RefuseRepayment());
        return;
    }
    // The price is worked out before `entries` clears the loan amount it is based on.
    countOut_.Start({
        .seconds = countSeconds,
        .coins = -RepaymentPrice(),
        .hearts = -gift,
        .entries =
            [](SaveData& record) {
                record.isLoan = false;
                record.monthlyLoanPayment = record.bankLoanAmount = 0;
                record.loanMonthAmount = record.bankLoanHeartsGift = 0;
            },
        .then = [this] { UpdateInfoUI(); },
    });
    vfxController::Instance->FxHearts3();
    Dialogues::Instance->LoanFinishMessageOn();
    LoanPanelOff();
    After(0.3f, [this] { BankPanelOff(); });
}

// Brings in the alert, then slides the window out in 0.7 seconds and hides it after a full second.
// It skips `BankPanelDeactive`, so a refusal does not close the finance window.
Routine InfoPanel::RefuseRepayment() {
    refuseMesswgeAlert->Show();
    co_await Seconds(0.3f);
    SoundManager::PlaySound(Sound::MenuOut);
    refuseMesswgeAlert->ScaleTo(1, 0.5f).With(Ease::InOutBack);
    bankPanel->MoveYTo(bankClosedY, 0.7f);
    co_await Seconds(1);
    bankPanel->Hide();
}

void InfoPanel::RefuseMessageOff() {
    SoundManager::PlaySound(Sound::MessageOff);
    refuseMesswgeAlert->ScaleTo(0, 0.3f).With(Ease::InOutBack).Then([this] { refuseMesswgeAlert->Hide(); });
}

void InfoPanel::BankPanelOff() {
    // Also drops an opening slide still waiting out its delay, which would otherwise pull the
    // window back.
    bankPanel->CancelTweens();
    bankPanel->MoveYTo(bankClosedY, 0.5f).With(Ease::InOutBack);
    StopRoutine(bankClosing_);
    bankClosing_ = After(0.5f, [this] { BankPanelDeactive(); });
    shadowPointLifght_img->Hide();
}

void InfoPanel::BankPanelDeactive() {
    bankPanel->Hide();
    if (Record().isBankTut && UIManager::Instance->isPrototyping) {
        constexpr float pause = 2.2f;
        // This is the bank's button. When it is out of sight the next message follows after a
        // pause; otherwise the finance window closes, 2.2 seconds later if a loan was just signed
        // and at once if not.
        if (!infoButtons.at(0)->IsShown()) {
            After(pause, [] { CountDownTimer::Instance->DesignImgAndBankMessageOn(); });
        } else if (std::exchange(isLoanSigned, false)) {
            After(pause, CloseFinancePanel);
        } else {
            CloseFinancePanel();
        }
        CountDownTimer::isTimerCompleted = false;
    }
    if (UIManager::Instance->isSliderCopiesOn) CloseFinancePanel();
}

void InfoPanel::LoanOn() {
    if (Record().isLoan) SlideBadge(badgeInX, 4, 1);
}

void InfoPanel::LoanPanelOff() { SlideBadge(badgeOutX, 0.5f, 1); }

// Serves both directions, `x` telling which: the badge stays visible only if it ends at
// `badgeInX`. Showing it in `OnStart` keeps a hidden badge hidden through the delay, and
// cancelling first stops a waiting slide in from undoing a later slide out.
void InfoPanel::SlideBadge(float x, float delay, float seconds) {
    loanPanel->CancelTweens();
    loanPanel->MoveXTo(x, seconds)
        .With(Ease::InOutBack)
        .Delay(delay)
        .OnStart([this] {
            loanPanel->Show();
            SoundManager::PlaySound(Sound::MenuOut);
        })
        .Then([this, x] { loanPanel->SetVisible(x == badgeInX); });
}

}  // namespace wm
