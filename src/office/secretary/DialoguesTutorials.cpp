/*
 * Gives the secretary's tutorials for the workshop, the shop, staff, production and the bank. An
 * On method checks in Record() whether its message is still due, where it has such a condition,
 * and opens it; the Off method dismisses it, records it as seen and points to the next control
 * with an arrow or a hand. Dismiss returns true once the message has really closed, so Off methods
 * of messages with several pages test it before they go on. Hands and arrows with a time limit run
 * on After or as routines, beyond the call that started them.
 */
#include "office/secretary/Dialogues.h"

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "core/timers/CountDownTimer.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "office/hub/OfficeManners.h"
#include "office/secretary/Message.h"

namespace wm {

using namespace office;

namespace {

using D = Dialogues;
constexpr auto bubble = Message::Box::Bubble;

constexpr Message colours{&D::isSecretaryColorPaintTut, {"Secretary_ColorPaintTut"}};
constexpr Message allParts{&D::isSecretaryPartsOnTut, {"Secretary_AllPartsTut"}};
constexpr Message partsMissing{&D::isSecretaryPartsNotReadyTut, {"Secretary_AllPartsNotReady"}};
constexpr Message price{.flag = &D::isSecretaryPriceSetTut,
    .pages = {"Secretary_PriceSetTut_1", "Secretary_PriceSetTut_2"},
    .rewinds = true};
constexpr Message share{&D::isSecretaryShareTut, {"Secretary_ShareTut"}};
constexpr Message frameType{
    &D::isSecretaryFrameTypeTut, {"Secretary_FrameTypeTut_1", "Secretary_FrameTypeTut_2", "Secretary_FrameTypeTut_3"}};
constexpr Message frameAlloy{
    &D::isSecretaryFrameAlloyTut, {"Secretary_Frame_Alloy_Tut_1", "Secretary_Frame_Alloy_Tut_2"}};
constexpr Message shopAhead{&D::isSecretaryShop, {"Secretary_Shop_1"}, bubble};
constexpr Message inShop{&D::isSecretaryShop2, {"Secretary_Shop_2"}};

constexpr Message tooManyBikes{&D::is113Bikes, {"Secretary_UpTo100E-Bikes"}, bubble};
constexpr Message staffAdvice{&D::isSecretaryEmployeeAdvice, {"Secretary_Employee_Advice_1"}};
constexpr Message hired{.flag = &D::isSecretaryAfterHired,
    .pages = {"Secretary_AfterHired", "Secretary_AfterHired_ChooseDream"},
    .rewinds = true};
constexpr Message notHired{&D::isSecretaryAfterNotHired, {"Secretary_AfterNotHired"}};
constexpr Message massProduction{&D::isSecretaryMassProduction, {"Secretary_MassProduction"}};
constexpr Message marketing{&D::isSecretaryMarketing, {"Secretary_MarketingTut"}};
constexpr Message prototype{&D::isSecretaryPrototype, {"Secretary_Prototype"}};
// Opens with the same text as the prototype message and goes on with three pages about the bank,
// four in all.
constexpr Message toTheBank{&D::isSecretaryBankTut,
    {"Secretary_Prototype", "Secretary_BankTut_1", "Secretary_BankTut_2", "Secretary_BankTut_3"}};
constexpr Message atTheBank{
    &D::isSecretaryBankTut2, {"Secretary_BankTut2_1", "Secretary_BankTut2_2", "Secretary_BankTut2_3"}};

// One flag covers both frame messages, and FrameAlloyTutOff sets it after the alloy's last page.
// Until then the frame type message can open again.
bool AreFrameHintsDue() { return Record().isLevel1 && !Record().isFrameTypeMessage; }

}  // namespace

// The workshop.

void Dialogues::ColorPaintOn() {
    if (!Record().isColorMess) Open(colours);
}

void Dialogues::ColorPaintOff() {
    Dismiss(colours);
    StartRoutine(ColorHand());
}

Routine Dialogues::ColorHand() {
    // Recorded and saved before the first wait, so the tip counts as seen even if the routine does
    // not reach its end. The hand is then visible from 0.5 s to 4.5 s.
    Record().isColorMess = true;
    Game::Instance->OnSaveGame();
    co_await Seconds(0.5f);
    colorHandSlide->Show();
    co_await Seconds(4);
    RemoveColorhandsTut();
}

void Dialogues::RemoveColorhandsTut() { colorHandSlide->Hide(); }

Routine Dialogues::PartsHand() {
    // Both hands are needed, so the routine ends at once if either is missing. Otherwise the first
    // shows from 0.5 s to 1.8 s and the second from there to 3.3 s.
    if (!handClick || !partsHandClick) co_return;
    co_await Seconds(0.5f);
    handClick->Show();
    co_await Seconds(1.3f);
    handClick->Hide();
    partsHandClick->Show();
    co_await Seconds(1.5f);
    partsHandClick->Hide();
}

void Dialogues::AllPartsTutOn() {
    if (!Record().isShopMess) Open(allParts);
}

void Dialogues::AllPartsTutOff() {
    Dismiss(allParts);
    OpenCloseNewBikePanel::Instance->forksNextPointArrow->Show();
}

void Dialogues::PartsNotReadyOn() {
    // Opens until it has been closed once, and every time while a contract is on. The clicked flag
    // belongs to Dialogues and not to Record().
    if (!isSecretaryPartsNotReadyClicked || Record().isContractOn) Open(partsMissing);
}

void Dialogues::PartsNotReadyOff() {
    Dismiss(partsMissing);
    isSecretaryPartsNotReadyClicked = true;
}

void Dialogues::PriceSetTutOn() {
    if (!Record().isLevel1 && !Record().isPriceMess) Open(price);
}

void Dialogues::PriceSetTutOff() {
    // With two pages, the first tap turns the page and leaves here. The second closes the message,
    // marks it as seen and shows the arrow.
    if (!Dismiss(price)) return;
    Record().isPriceMess = true;
    pricePointArrow->Show();
}

void Dialogues::PricePointArrowOff() { pricePointArrow->Hide(); }

void Dialogues::ShareTutOn() {
    shareButton->Show();
    if (Record().isShareMess) return;
    // Raised by hand, before Open, so that a ShareTutOff within the next 0.3 s can lower it and
    // the delayed step finds nothing left to open.
    isSecretaryShareTut = true;
    sharePointArrow->Show();
    After(0.3f, [this] {
        // A quick player has gone on already.
        if (isSecretaryShareTut) Open(share);
    });
}

void Dialogues::ShareTutOff() {
    Dismiss(share);
    createBtnCircleLightEffect->Show();
    Record().isShareMess = true;
}

// Goes through ShareTutOff, so using the share control also closes the tip and marks it as seen.
void Dialogues::ArrowShareOff() {
    ShareTutOff();
    sharePointArrow->Hide();
}

void Dialogues::FrameTypeTutOn() {
    if (AreFrameHintsDue()) Open(frameType);
}

void Dialogues::FrameTypeTutOff() { Dismiss(frameType); }

void Dialogues::FrameAlloyTutOn() {
    if (AreFrameHintsDue()) Open(frameAlloy);
}

void Dialogues::FrameAlloyTutOff() {
    if (Dismiss(frameAlloy)) Record().isFrameTypeMessage = true;
}

void Dialogues::MessageBeforShopOn1() {
    if (!Record().isShopMess) Open(shopAhead);
}

void Dialogues::MessageBeforShopOff1() {
    Play({Sound::MessageOff});
    Dismiss(shopAhead);
    shopBtnCircleEffect->Show();
    Record().isShopMess = true;
}

void Dialogues::MessageBeforShopOn2() { Open(inShop); }

void Dialogues::MessageBeforShopOff2() {
    Dismiss(inShop);
    // The hand is visible for 3.2 s, from 0.5 s to 3.7 s after the tap. The shop counts as checked
    // at once, without waiting for it.
    After(0.5f, [this] { shopHandClick->Show(); });
    After(3.7f, [this] { shopHandClick->Hide(); });
    Record().isShopChecked = true;
}

// Staff, production and selling.

void Dialogues::FirstTooManyBikesOn() { Open(tooManyBikes); }
void Dialogues::FirstTooManyBikesOff() { Dismiss(tooManyBikes); }

void Dialogues::EmployeeInfoOn() {
    if (!Record().isLevel2 && !Record().isEmployees) Open(staffAdvice);
}

void Dialogues::EmployeesInfoOff() {
    Dismiss(staffAdvice);
    Record().isEmployees = true;
}

void Dialogues::AfterHired() { Open(hired); }

void Dialogues::AfterHiredOff() {
    // The dream chooser must wait for the second page, which introduces it.
    if (Dismiss(hired)) ShowDreamChooser();
}

void Dialogues::AfterNotHired() { Open(notHired); }
void Dialogues::AfterNotHiredOff() { Dismiss(notHired); }

void Dialogues::MessageMassProductionOn() {
    // The first call opens the message and leaves the timer to MessageMassProductionOff. Later
    // calls show the timer straight away, so both ways end with it visible.
    if (std::exchange(Record().isMassProductionTut, true)) {
        produceTimer->Show();
    } else {
        Open(massProduction);
    }
}

void Dialogues::MessageMassProductionOff() {
    Dismiss(massProduction);
    produceTimer->Show();
}

void Dialogues::MessageBeforAddMarketingOn() {
    After(0.5f, [this] { Open(marketing); });
}

void Dialogues::MessageBeforAddMarketingOff() { Dismiss(marketing); }

// The prototype and the bank.

void Dialogues::PrototypeOn() {
    // Marked when the message opens, not when it closes, so the flag is set even if the player
    // leaves it open.
    Record().isPrototypeTut = true;
    Open(prototype);
}

void Dialogues::PrototypeOff() { Dismiss(prototype); }

void Dialogues::MessageBankTutOn() {
    CountDownTimer::isTimerCompleted = true;
    Open(toTheBank);
}

void Dialogues::MessageBankTutOff() {
    // Four pages mean that three taps turn and the fourth closes. The arrow and isBankReady wait
    // for that fourth tap.
    if (!Dismiss(toTheBank)) return;
    bankInfoArrow->Show();
    Record().isBankReady = true;
}

void Dialogues::MessageBankTutOn2() { Open(atTheBank); }

void Dialogues::MessageBankTutOff2() {
    if (!Dismiss(atTheBank)) return;
    sliderBankInfoArrow->Show();
    // Marked and saved after the third and last page, so a player who stops earlier is not
    // recorded as having finished the bank tutorial.
    Record().isBankTut = true;
    Game::Instance->OnSaveGame();
}

void Dialogues::ArrowSliderBankInfoOff() { sliderBankInfoArrow->Hide(); }

}  // namespace wm
