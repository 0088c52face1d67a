/*
 * Runs the secretary's boxes: opening, turning pages, closing, and catching the taps that drive
 * them. `Open` raises a message's flag, shows its first page and puts up the tap catcher; a tap
 * then comes back through `AllMessagesOff` to an `...Off` operation, which for most messages rests
 * on `Dismiss`. `textIndex` is one counter shared by all messages with several pages. The shortage
 * warning has a flag and box of its own, and the loan notice closes by time instead of by tap.
 */
#include "office/secretary/Dialogues.h"

#include "core/record/SaveDataFamilies.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "office/hub/OfficeManners.h"
#include "office/secretary/AllMessagesOff.h"
#include "office/secretary/Message.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace wm {

using namespace office;

namespace {

/// The backdrop outlasts the box by this long.
constexpr float backdropSeconds = 0.6f;

}  // namespace

void Dialogues::Start() {
    const SaveData& record = Record();
    textIndex = 0;
    isSecretaryPartsNotReadyClicked = false;
    // Once her contract is paid for, she stays.
    const bool isSettled = record.isIntro && family::isSecretary.FirstSet() >= 0;
    // Applies only when `isLevel1` is unset, there are no employees and she is not settled. It
    // comes before `SecretaryUpdate`, so that the update already sees the choice.
    if (!record.isLevel1 && record.employeeQuantity <= 0 && !isSettled) family::isSecretary.SetOnly(0);
    SecretaryUpdate();
    dreamBg_Panel->Hide();
    if (record.isBankTut) dreamPanel2->Show();
    IntroOn();
}

void Dialogues::CatchTaps() { tapCatcher->Show(); }

void Dialogues::Update(float) {
    // The catcher is taken down here, not by the closing operations, so it stays up when one
    // message closes while another waits. A box must therefore have its flag raised by the next
    // update, or it loses its taps.
    if (tapCatcher->IsVisible() && !AllMessagesOff::AnyWaiting()) tapCatcher->Hide();
}

void Dialogues::SecretaryMessageBoxOn() {
    SecretaryMessageBoxOnOnly();
    ScaleIn(*asistent);
    ScaleIn(*dot_1, 0.5f, 0.1f);
    ScaleIn(*dot_2, 0.5f, 0.2f);
}

void Dialogues::SecretaryMessageBoxOff() {
    ScaleOut(*asistentMessageBox);
    ScaleOut(*dot_2, 0.3f, 0.1f);
    ScaleOut(*dot_1, 0.3f, 0.2f);
    // The figure goes last: 0.3 of delay and 0.3 of shrinking make up the 0.6 after which the
    // backdrop is hidden.
    ScaleOut(*asistent, 0.3f, 0.3f);
    hides_.HideAfter(backdropSeconds, *bgPanel);
}

void Dialogues::SecretaryMessageBoxOnOnly() {
    Play({Sound::NewsNotification});
    hides_.Show(*bgPanel);
    map_Btn->Hide();
    ScaleIn(*asistentMessageBox, 0.5f, 0.3f);
    CatchTaps();
}

void Dialogues::SecretaryMessageBoxOffOnly() {
    Play({Sound::MessageOff});
    ScaleOut(*asistentMessageBox);
    hides_.HideAfter(backdropSeconds, *bgPanel);
}

void Dialogues::Say(std::string_view key) {
    SecretaryMessageBoxOn();
    SetMainText(key);
}

void Dialogues::SetMainText(std::string_view key) {
    // The label types its text out each time it is shown.
    mainText->Hide();
    mainText->SetText(Phrase(std::string(key)));
    mainText->Show();
}

void Dialogues::Open(const Message& message) {
    this->*message.flag = true;
    // Page 0 is shown on opening, so the counter names the next page to turn to. A message with a
    // single page leaves the counter as it was.
    if (message.PageCount() > 1) textIndex = 1;
    switch (message.box) {
        case Message::Box::Full: Say(message.pages[0]); break;
        case Message::Box::Bubble:
            SecretaryMessageBoxOnOnly();
            SetMainText(message.pages[0]);
            break;
        case Message::Box::Map:
            Play({Sound::MessageSciFiOn});
            hides_.Show(*mapBgPanel);
            ScaleIn(*mapMessageBox, 0.5f, 0.3f);
            mapMainText->SetText(Phrase(message.pages[0]));
            CatchTaps();
            break;
    }
}

// With three pages, `Open` shows page 0 and sets the counter to 1. The first tap shows page 1, the
// second page 2 and leaves the counter at 3, and the third closes the message.
bool Dialogues::Dismiss(const Message& message) {
    // Runs before the page test, so turning a page sounds too. A bubble is left out because
    // `SecretaryMessageBoxOffOnly` plays the same sound on closing.
    if (!message.closesSilently && message.box != Message::Box::Bubble) Play({Sound::MessageOff});
    // A counter that another message has moved out of range closes this one, which could otherwise never end.
    if (textIndex >= 1 && textIndex < message.PageCount()) {
        SetMainText(message.pages[static_cast<std::size_t>(textIndex++)]);
        return false;
    }
    // Lowered only on the closing tap; until then the raised flag keeps bringing taps back to this
    // message.
    this->*message.flag = false;
    if (message.rewinds) textIndex = 0;
    switch (message.box) {
        case Message::Box::Full: SecretaryMessageBoxOff(); break;
        case Message::Box::Bubble: SecretaryMessageBoxOffOnly(); break;
        case Message::Box::Map:
            ScaleOut(*mapMessageBox);
            hides_.HideAfter(backdropSeconds, *mapBgPanel);
            break;
    }
    // Lets a caller hold back what follows the message until its last page is done.
    return true;
}

void Dialogues::MessageMinimumNoMoneyHeartsOn(std::string_view key) {
    Play({Sound::LockedBtn});
    hides_.Show(*messageBoxNoManey);
    isSecretaryNoMoney = true;
    nomoneyText->SetText(Phrase(std::string(key)));
    ScaleIn(*messageBoxNoManey);
    CatchTaps();
}

void Dialogues::MessageMinimumNoMoneyHeartsOff() {
    Play({Sound::MessageOff});
    ScaleOut(*messageBoxNoManey);
    isSecretaryNoMoney = false;
    hides_.HideAfter(0.3f, *messageBoxNoManey);
    // Called last, with the flag already down but before the delayed hide, so the box may still be
    // on screen when the handlers run.
    onShortageClosed();
}

void Dialogues::LoanStartMessageOn() { ShowLoanNotice(true); }
void Dialogues::LoanFinishMessageOn() { ShowLoanNotice(false); }

// Sounds at once, grows in from 4, shrinks from 6 and is hidden at 7. It raises no flag and puts
// up no catcher, so a tap does not shorten it.
void Dialogues::ShowLoanNotice(bool granted) {
    Play({Sound::NewsNotification});
    loanMessageText1->SetVisible(granted);
    loanMessageText2->SetVisible(!granted);
    loanMessage->Show();
    loanMessage->ScaleTo(1, 0.5f).With(Ease::InOutBack).Delay(4);
    loanMessage->ScaleTo(0, 0.3f).With(Ease::InOutBack).Delay(6);
    After(6, [] { OpenCloseNewBikePanel::Instance->WellDoneOnOff(); });
    After(7, [this] { LoanMessageOff(); });
}

void Dialogues::LoanMessageOff() {
    Play({Sound::MessageOff});
    loanMessage->Hide();
}

}  // namespace wm
