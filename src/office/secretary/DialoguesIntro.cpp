/*
 * Leads a new player from the intro box through the secretary panel to her greeting. Control
 * passes from IntroOn to Intro, then through one IntroOff per tap to SecretaryPanelOn, and from
 * CloseAllIntro through IntroPanelOff to SecretaryStartOn, with After giving the animations their
 * time. Record().isIntro is set when the greeting closes, and until then IntroOn starts from the
 * beginning.
 */
#include "office/secretary/Dialogues.h"

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "office/hub/OfficeManners.h"
#include "office/secretary/Message.h"
#include "office/secretary/Secretaries.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace wm {

using namespace office;

namespace {

constexpr Message greeting{.flag = &Dialogues::isSecretaryStart,
    .pages = {"Secretary_Start_1", "Secretary_Start_2", "Secretary_Start_3"},
    .rewinds = true};

}  // namespace

void Dialogues::IntroOn() {
    if (Record().isIntro) return;
    // The button stays unusable until SecretaryStartOff gives it back on the last page of the
    // greeting.
    homeButton->SetUsable(false);
    pointLightHomeBtn->Hide();
    After(0.5f, [this] { Intro(); });
}

void Dialogues::Intro() {
    Play({Sound::NewsNotification});
    messageIntro->Show();
    introStartText->Show();
    introText1->Show();
    introText2->Hide();
    introText3->Hide();
    ScaleIn(*messageIntro);
    // The heart and the arrow swing back and forth until IntroOff cancels their tweens on its last
    // step.
    messageIntroHeart->ScaleTo(1.15f, 0.5f).With(Ease::InOutBack).PingPong();
    messageIntroArrow->MoveYTo(introArrowY, 0.4f).PingPong();
    introPageText->SetText("1/3");
}

// The visible text is the state, so no page number is kept. The first tap leads to "2/3", the
// second to "3/3", the third to mainText2 with an empty counter, and the fourth closes the box.
void Dialogues::IntroOff() {
    const auto turn = [this](Node& from, Node& to, const char* counter) {
        from.Hide();
        to.Show();
        introPageText->SetText(counter);
    };
    Play({Sound::MessageOff});
    if (introText1->IsVisible()) {
        turn(*introText1, *introText2, "2/3");
    } else if (introText2->IsVisible()) {
        turn(*introText2, *introText3, "3/3");
    } else if (introText3->IsVisible()) {
        turn(*introText3, *mainText2, "");
        introStartText->Hide();
    } else if (mainText2->IsVisible()) {
        messageIntroHeart->CancelTweens();
        messageIntroArrow->CancelTweens();
        mainText2->Hide();
        After(0.2f, [this] { SecretaryPanelOn(); });
    }
}

void Dialogues::SecretaryPanelOn() {
    messageIntro->Hide();
    secretaryPanel->Show();
    ScaleIn(*secretaryPanel, 0.5f, 0.5f);
}

void Dialogues::CloseAllIntro() {
    // The panels take 0.5 s to shrink and could be tapped again meanwhile. Without this guard
    // IntroPanelOff would run twice and charge the fee twice.
    if (std::exchange(isClosingIntro_, true)) return;
    Play({Sound::ButtonClick, Sound::MessageOff, Sound::MenuOut});
    ScaleOut(*messageIntro);
    ScaleOut(*secretaryPanel);
    After(0.5f, [this] { IntroPanelOff(); });
}

void Dialogues::IntroPanelOff() {
    SecretaryContractFee();
    SecretaryUpdate();
    secretaryPanel->Hide();
    After(0.3f, [this] {
        if (!Record().isIntro) SecretaryStartOn();
    });
}

void Dialogues::SecretaryContractFee() {
    const Secretary* secretary = ChosenSecretary();
    if (secretary == nullptr) return;
    // Both places must change by the same amount: a fee of 200 lowers coinsCost by 200 and passes
    // on -200.
    Record().coinsCost -= static_cast<float>(secretary->contractFee);
    Game::PassOnCoins(-static_cast<float>(secretary->contractFee));
}

// The values are copied, so after another choice the pictures and labels stay as they were until
// this runs again.
void Dialogues::SecretaryUpdate() {
    const Secretary* secretary = ChosenSecretary();
    if (secretary == nullptr) return;
    figure->SetPicture(secretary->Figure());
    for (const Ref<Image>& portrait : portraits) portrait->SetPicture(secretary->Portrait());
    currentAvatarImage->SetPicture(secretary->Portrait());
    currentAvatarImageResume->SetPicture(secretary->Portrait());
    for (const Ref<Label>& label : {speakerText, nameText, secretaryNameText}) label->SetText(secretary->name);
    conractFeeText->SetText(secretary->FeeText());
    secretarySalaryText->SetText(secretary->SalaryText());
    secretaryEmployeesSalaryText->SetText(secretary->SalaryText());
}

void Dialogues::SecretaryStartOn() { Open(greeting); }

void Dialogues::SecretaryStartOff() {
    // Dismiss returns false while pages remain. The greeting has three, so at textIndex 3 the home
    // button already appears although the message is still open.
    const bool hasClosed = Dismiss(greeting);
    // Her last page speaks of this button.
    if (hasClosed || textIndex == greeting.PageCount()) {
        homeButton->Show();
        homeButton->SetUsable(true);
    }
    if (!hasClosed) return;
    homeButtonArrow->Show();
    settingButton->SetUsable(true);
    pointLightHomeBtn->Show();
    Record().isIntro = true;
    Game::Instance->OnSaveGame();
}

}  // namespace wm
