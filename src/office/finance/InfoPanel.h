#pragma once

#include <array>
#include <vector>

#include "core/money/CountUp.h"
#include "platform/scene/Component.h"

namespace wm {

class OffersManager;

/// The company's account sheet, with the heart exchange, the free coins and the bank.
class InfoPanel : public Component {
public:
    static inline Ref<InfoPanel> Instance;

    /// Every label of a list shows the same figure: one is on the finance panel, another in the balance drawer.
    using Figure = std::vector<Ref<Label>>;
    Figure rentText, salaryText, totalExpenceText, eHeartsText, fansText, insuranceText, passiveIncomeText,
        totalIncomeText, totalBudgetText, monthlyPaymentLoanInfoText;
    Field<Label> loanText{"loanText"};

    /// The panel's row of buttons; the bank's is the first.
    std::vector<Ref<Button>> infoButtons;
    Field<Graphic> bankButtonGround{"bankButtonGround"};
    Field<Node> bankBadge{"bankBadge"};  ///< Calls a company in debt to the bank.
    Field<Node> shadowPointLifght_img{"shadowPointLifght_img"};
    Field<Node> bankButtonArrow{"bankButtonArrow"};
    /// One for each heart pack, then the free coins' and the loan's.
    Fields<Node, 6> vfx_Coins{"vfx_Coins"};
    static constexpr int freeCoinsEffect = 4, loanEffect = 5;

    /// A request for the free coins waits for its video to be watched to the end.
    bool isFree1M = false;

    /// Redraws every figure. Call it after any change of money, staff, buildings, loan, insurance or income.
    void UpdateInfoUI();
    /// Adds a sale's net income to the total earning, without saving.
    void TotalIncome(float amount);
    void ButtonClick();

    void Hearts100To1M() { Exchange(0); }
    void Hearts500To10M() { Exchange(1); }
    void Hearts1000To50M() { Exchange(2); }
    void Hearts5000To100M() { Exchange(3); }
    /// Trades one of `heartPacks`.
    void Exchange(int pack);
    void Free1M_Ads();
    /// Pays the free coins.
    void Free1MOn();

    // The bank.
    Field<Node> bankPanel{"bankPanel"};
    Field<Node> loanPanel{"loanPanel"};  ///< The badge that stays in the office while a loan runs.
    Field<Node> loanPanelEffect{"loanPanelEffect"};
    Field<Node> refuseMesswgeAlert{"refuseMesswgeAlert"};
    Field<Slider> sliderInstance{"sliderInstance"};
    Field<Label> loanAmountUI{"loanAmountUI"}, percentageofLoanUI{"percentageofLoanUI"},
        monthlyPaymentLoanUI{"monthlyPaymentLoanUI"}, heartText{"heartText"};
    Field<Label> BankAgreamentText{"BankAgreamentText"}, loanBalanceText{"loanBalanceText"},
        monthLeftText{"monthLeftText"}, loanFeeText{"loanFeeText"};
    Field<Label> payOffPriceText{"payOffPriceText"}, smallPrintText{"smallPrintText"};
    Field<Button> buyBtn{"buyBtn"}, payOffBtn{"payOffBtn"};

    float loanPayOutPenalty = 0.2f;
    /// The monthly fee and the gift of the amount on the slider.
    float percentage = 0;
    int heartAmount = 0;
    bool isLoanSigned = false;

    /// A new loan is being counted in; an early repayment is being counted out.
    bool isBankLoan() const { return countIn_.IsRunning(); }
    bool isPayOutLoan() const { return countOut_.IsRunning(); }

    void BankPanelOn();
    void StartSliderValue();
    void OnValueChanged(float value);
    void SignUp();
    void PayOutLoanBeforTime();
    void RefuseMessageOff();
    void BankPanelOff();
    void BankPanelDeactive();
    void LoanOn();
    void LoanPanelOff();

    /// Where the bank's sheet and the loan badge slide between.
    static constexpr float bankOpenY = -50, bankClosedY = 930;
    static constexpr float badgeInX = 60, badgeOutX = -195;

private:
    void Start() override;
    void DrawBankButton();
    Routine PourCoins(int effect, bool OffersManager::*grant, float hearts);

    void ChooseAmount(float amount);
    void ShowSigningTerms();
    void ShowRepaymentTerms();
    Routine RefuseRepayment();
    Routine HandOverLoan();
    void SlideBadge(float x, float delay, float seconds);
    float RepaymentPrice() const;

    CountUp countIn_, countOut_;
    RoutineId bankClosing_{};
    /// Handed over for an exchange whose count-up has yet to start.
    float heartsOnCounter_ = 0;
};

}  // namespace wm
