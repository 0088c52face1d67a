/*
 * Asks the player yes or no before a costly or final step, with one box shared by all questions.
 * Ask ties the two buttons to the methods named in a Question. A yes then goes through Accept,
 * which closes the box and runs the deed on the manager concerned, while a no just calls
 * CloseQuestion. Since there is one box and one pair of buttons, a new question takes over the
 * answers of the one before.
 */
#include "office/secretary/Dialogues.h"

#include "core/record/SaveData.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "expansion/companies/RocketCompanyManager.h"
#include "expansion/companies/SharingCompanyManager.h"
#include "expansion/companies/SkyNetCompanyManager.h"
#include "expansion/companies/SuperChargerManager.h"
#include "office/hub/OfficeManners.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "sales/history/MyBikesManager.h"

namespace wm {

using namespace office;

/// One use of the yes/no box.
struct Question {
    const char* key;
    bool Dialogues::*flag;  ///< Null for none.
    // Both answers are methods without arguments, run on the Dialogues that asked. Each has to
    // reach CloseQuestion itself, because the buttons do nothing but call it.
    void (Dialogues::*yes)();
    void (Dialogues::*no)();
    // How long the box takes to grow. Closing does not use it.
    float openingSeconds = 0.5f;
};

namespace {

using D = Dialogues;
// The four foundings ask with the same words and differ in flag and answers.
constexpr const char* toFound = "MyCompanies_Message_AreYouSureToBuy";

// Sales differ in the yes alone. They share the phrase, the no and the flag, and that flag is also
// the one of foundCharger, so it does not tell which of these questions is open.
constexpr Question Sale(void (D::*yes)()) {
    return {"MyCompanies_Message_AreYouSureToSell", &D::isAreYouSureCharger, yes, &D::AreYouSureToSellOff};
}

constexpr Question highPrice{
    "Secretary_PriceToHigh", &D::isSecretaryPriceToHigh, &D::PriceToHighEYes, &D::PriceToHighOff};
constexpr Question foundCharger{
    toFound, &D::isAreYouSureCharger, &D::AreYouSureToBuyChargerYes, &D::AreYouSureToBuyChargerOff};
constexpr Question foundSharing{
    toFound, &D::isAreYouSureSharing, &D::AreYouSureToBuySharingYes, &D::AreYouSureToBuySharingOff};
constexpr Question foundRocket{
    toFound, &D::isAreYouSureRocket, &D::AreYouSureToBuyRocketYes, &D::AreYouSureToBuyRocketOff};
constexpr Question foundSkyNet{
    toFound, &D::isAreYouSureSkyNet, &D::AreYouSureToBuySkyNetYes, &D::AreYouSureToBuySkyNetOff};
constexpr Question sellCharger = Sale(&D::SellSuperchargerYes);
constexpr Question sellSharing = Sale(&D::SellSharingYes);
constexpr Question sellSkyNet = Sale(&D::SellSkyNetYes);
constexpr Question addToFleet{"MyCompanies_AreYouSureUnsoldBikesIntegration", &D::isAreYouSureToAddToFleet,
    &D::AreYouSureToAddToFleetYes, &D::AreYouSureToAddToFleetOff};
// No flag is raised for this question, so Ask and CloseQuestion must test for null before they use
// it.
constexpr Question sellOut{
    "MyCompanies_AreYouSureToSellOut", nullptr, &D::AreYouSureToSellOutYes, &D::AreYouSureToSellOutOff, 0.3f};

}  // namespace

void Dialogues::Ask(const Question& question) {
    Play({Sound::NewsNotification});
    // Replace, not Add, because the buttons serve every question and an older answer must not run
    // as well. The method pointer is copied into the handler, so the handler does not depend on
    // the Question afterwards.
    priceTohighApplyBtn->onTap.Replace([this, yes = question.yes] { (this->*yes)(); });
    priceTohighExitBtn->onTap.Replace([this, no = question.no] { (this->*no)(); });
    if (question.flag != nullptr) this->*question.flag = true;
    hides_.Show(*boxPriceTohigh);
    ScaleIn(*boxPriceTohigh, question.openingSeconds);
    questionText->SetText(Phrase(question.key));
    CatchTaps();
}

void Dialogues::CloseQuestion(const Question& question) {
    Play({Sound::MessageOff});
    // A second tap while the box shrinks must not answer again.
    priceTohighApplyBtn->onTap.Clear();
    priceTohighExitBtn->onTap.Clear();
    ScaleOut(*boxPriceTohigh);
    // The box has to stay visible while it shrinks, so it is hidden after 0.5 s and not at once.
    hides_.HideAfter(0.5f, *boxPriceTohigh);
    if (question.flag != nullptr) this->*question.flag = false;
}

// Works for a method of the owner as well as for a lambda that takes the owner, since std::invoke
// accepts both. The question is closed first, so its flag is down and its buttons are cleared when
// the deed runs. The owner is dereferenced without a test and must exist by then.
template <class Owner, class Deed>
void Dialogues::Accept(const Question& question, const Ref<Owner>& owner, Deed deed) {
    Play({Sound::OkButton});
    CloseQuestion(question);
    std::invoke(deed, *owner);
}

void Dialogues::PriceToHighOn() { Ask(highPrice); }
void Dialogues::PriceToHighOff() { CloseQuestion(highPrice); }

void Dialogues::PriceToHighEYes() {
    Accept(highPrice, OpenCloseNewBikePanel::Instance, [this](OpenCloseNewBikePanel& workshop) {
        // AllPartsTutOn and MessageBeforShopOn1 test this flag, so neither opens once a high price
        // has been accepted.
        Record().isShopMess = true;
        // A model produced again has no share step.
        if (workshop.isSellingAgain) return workshop.CloseCreatNewBike();
        workshop.sellSetUpNewBike->Hide();
        workshop.bgShareImage->Show();
        workshop.share_Panel->Show();
        // ShareTutOn also shows the share button, so this call is needed even when the player has
        // already had the share tip.
        After(0.7f, [this] { ShareTutOn(); });
    });
}

void Dialogues::AreYouSureToBuyChargerOn() { Ask(foundCharger); }
void Dialogues::AreYouSureToBuyChargerOff() { CloseQuestion(foundCharger); }
void Dialogues::AreYouSureToBuyChargerYes() {
    // The yes leads to OnSaveName of the company's manager, as in the other three foundings.
    Accept(foundCharger, SuperChargerManager::Instance, &SuperChargerManager::OnSaveName);
}

void Dialogues::AreYouSureToBuySharingOn() { Ask(foundSharing); }
void Dialogues::AreYouSureToBuySharingOff() { CloseQuestion(foundSharing); }
void Dialogues::AreYouSureToBuySharingYes() {
    Accept(foundSharing, SharingCompanyManager::Instance, &SharingCompanyManager::OnSaveName);
}

void Dialogues::AreYouSureToBuyRocketOn() { Ask(foundRocket); }
void Dialogues::AreYouSureToBuyRocketOff() { CloseQuestion(foundRocket); }
void Dialogues::AreYouSureToBuyRocketYes() {
    Accept(foundRocket, RocketCompanyManager::Instance, &RocketCompanyManager::OnSaveName);
}

void Dialogues::AreYouSureToBuySkyNetOn() { Ask(foundSkyNet); }
void Dialogues::AreYouSureToBuySkyNetOff() { CloseQuestion(foundSkyNet); }
void Dialogues::AreYouSureToBuySkyNetYes() {
    Accept(foundSkyNet, SkyNetCompanyManager::Instance, &SkyNetCompanyManager::OnSaveName);
}

void Dialogues::AreYouSureToSellSuperchargerOn() { Ask(sellCharger); }
void Dialogues::AreYouSureToSellSharingOn() { Ask(sellSharing); }
void Dialogues::AreYouSureToSellSkyNetOn() { Ask(sellSkyNet); }
// Serves all three sales. Closing with sellCharger is right for the others because CloseQuestion
// reads nothing but the flag, which they share. A sale with a flag of its own would need its own
// no.
void Dialogues::AreYouSureToSellOff() { CloseQuestion(sellCharger); }
void Dialogues::SellSuperchargerYes() {
    Accept(sellCharger, SuperChargerManager::Instance, &SuperChargerManager::SellCompany);
}
void Dialogues::SellSharingYes() {
    Accept(sellSharing, SharingCompanyManager::Instance, &SharingCompanyManager::SellCompany);
}
void Dialogues::SellSkyNetYes() {
    Accept(sellSkyNet, SkyNetCompanyManager::Instance, &SkyNetCompanyManager::SellCompany);
}

void Dialogues::AreYouSureToAddToFleet() { Ask(addToFleet); }
void Dialogues::AreYouSureToAddToFleetOff() { CloseQuestion(addToFleet); }
void Dialogues::AreYouSureToAddToFleetYes() {
    Accept(addToFleet, MyBikesManager::Instance, &MyBikesManager::AddToFleetUnsoldBikes);
}

void Dialogues::AreYouSureToSellOut() { Ask(sellOut); }
void Dialogues::AreYouSureToSellOutOff() { CloseQuestion(sellOut); }
void Dialogues::AreYouSureToSellOutYes() {
    Accept(sellOut, MyBikesManager::Instance, &MyBikesManager::SaleWithDiscountYes);
}

}  // namespace wm
