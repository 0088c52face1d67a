/*
 * Matches the rockets to the clients and carries a contract from offer to signature to greeting.
 * ContractRocketUpdaater rebuilds the whole board from the save record and the catalogue, and runs
 * again after a signing and at the greeting. A tap on a card goes through ButtonIndex to the data
 * panel, where the accept button signs or warns. The record holds at most one signed contract, and
 * while it is in progress no rocket is evaluated.
 */
#include "expansion/spaceport/RocketContract.h"

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "expansion/rockets/RocketPanels.h"
#include "expansion/rockets/RocketRules.h"
#include "expansion/rockets/RocketSaveLoadData.h"
#include "office/finance/InfoButtonsManager.h"
#include "office/secretary/Dialogues.h"
#include "platform/formats/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace wm {
namespace {

constexpr int clientCount = launchClients.size();

// Only the satellite client can be absent: it exists once the record says that the player's
// company has its name.
bool Exists(int client) { return client != satelliteClient || Record().isSkyNetCompanyName; }

std::string NameOf(int client) {
    return client == satelliteClient && Exists(client) ? Record().skyNetCompanyName.Text()
                                                       : launchClients.at(client).companyName;
}

}  // namespace

void RocketContract::ContractRocketUpdaater() {
    isContractAvailable = false;
    isContractAcceptible = {};
    for (int client = 0; client < clientCount; ++client) {
        const ClientButton& card = contractCompany_btns[client];
        card.name_txt->SetText(NameOf(client));
        card.price_txt->SetText(
            client == satelliteClient ? "100 Satelites" : "$ " + FormatNumber(launchClients[client].Budget()));
        Tint(client, verdict::idle.WithAlpha(200.0f / 255), verdict::bad);
    }
    // This default stays when a contract is running or no rocket qualifies: the mail button only
    // makes the locked sound.
    contractMail_btn->onTap.Replace([] { SoundManager::PlaySound(Sound::LockedBtn); });
    mail_img->SetColor(verdict::idle);
    mailBadge->Hide();
    rocketSaveLoadData->ReloadIfSaved();

    if (Record().isRocketContractInProgress) {
        MarkSigned(Record().signedContractIndex);
        mailBadge->Show();
        mailBadge->SetColor(verdict::done);
        mailBadge_txt->SetText("");
    } else if (Record().isStarBaseBuilded) {
        // Acceptance adds up over the models, so a client is open if any one rocket can serve it,
        // but contractAmount starts over with each model.
        for (const RocketIndex& model : Catalogue().rocketIndex) Evaluate(model);
    }
}

void RocketContract::Evaluate(const RocketIndex& model) {
    contractAmount = 0;
    if (!CanFly(model)) return;
    for (int client = 0; client < clientCount; ++client) {
        if (!Exists(client) || !launchClients[client].IsServedBy(model)) continue;
        isContractAcceptible[client] = isContractAvailable = true;
        ++contractAmount;
        Tint(client, verdict::good, verdict::good);
    }
    // The satellite client has the lowest minimum in every column (70%, 15 t, 300 km), so a model
    // that fails it can serve nobody and leaves the mail as it was.
    if (!launchClients[satelliteClient].IsServedBy(model)) return;
    contractMail_btn->onTap.Replace([] { InfoButtonsManager::Instance->ContracRocketOn(); });
    mail_img->SetColor(color::white);
    mailBadge->Show();
    mailBadge->SetColor(verdict::bad);
    mailBadge_txt->SetText(std::to_string(contractAmount));
}

void RocketContract::Tint(int client, Color frame, Color lamp) {
    contractCompany_btns.at(client).frame->SetColor(frame);
    contractCompany_btns.at(client).lamp->SetColor(lamp);
}

void RocketContract::MarkSigned(int client) {
    Tint(client, verdict::done, verdict::done);
    contractCompany_btns.at(client).price_txt->SetText("Contract in progress!");
}

void RocketContract::ButtonIndex(int index) {
    btnIndex = index;
    if (!Exists(index)) return WarningMessageNoSuchCompany();
    if (Record().isRocketContractInProgress) return WarningMessageContractInProgress();
    ContractDataOn(index);
}

void RocketContract::ContractDataOn(int index) {
    SoundManager::PlaySound(Sound::OkButton);
    SoundManager::PlaySound(Sound::ButtonClick2);
    btnIndex = index;
    // A refusal a moment ago may still be about to hide the dark background; without this it would
    // vanish behind the reopened panel.
    StopRoutine(closing_);
    contractDarkBg->Show();
    contractDataList->CancelTweens();
    contractDataList->MoveXTo(0, 0.3f).With(Ease::InOutBack);

    // Taken when the panel opens and copied into the tap handler; a later refresh of the board
    // does not reach a panel already open.
    const bool isAcceptable = isContractAcceptible.at(index);
    contractAccept_btn->onTap.Replace(
        [this, index, isAcceptable] { isAcceptable ? AcceptContract(index) : WarningMessageSignContract(); });
    contractAccept_btn->Show();
    dataListLock->SetVisible(!isAcceptable);
    stamp->Hide();

    const LaunchClient& client = launchClients.at(index);
    logo->SetPicture(client.logoSprite);
    companyName_txt->SetText(NameOf(index));
    relaibilityIndex_txt->SetText(Shortest(client.relaibilityIndex) + "%");
    payloadIndex_txt->SetText(Shortest(client.payloadIndex) + "t");
    altitude_txt->SetText(Shortest(client.altitude) + "km");
    pricePerKg_txt->SetText("$ " + FormatNumber(static_cast<float>(client.pricePerKg)));
    totalBudjet_txt->SetText(FormatNumber(client.Budget()));
    payloadOzoSatelites_txt->SetVisible(index == satelliteClient);
}

void RocketContract::RefuseContract() {
    SoundManager::PlaySound(Sound::MessageOff);
    contractDataList->MoveXTo(dataListAway, 0.5f);
    StopRoutine(closing_);
    closing_ = After(0.5f, [this] { contractDarkBg->Hide(); });
}

void RocketContract::AcceptContract(int index) {
    SoundManager::PlaySound(Sound::ButtonClick);
    SoundManager::PlaySound(Sound::OkButton);
    Record().isRocketContractInProgress = true;
    Record().signedContractIndex = index;
    // Fixes the payment at signing, for example 30 t at 3,000 per kg: 30 * 3,000 * 1,000 =
    // 90,000,000.
    Record().contractReward = launchClients.at(index).Budget();
    Game::Instance->OnSaveGame();
    // Hidden at once so that a second tap cannot sign again while the closing scene plays.
    contractAccept_btn->Hide();
    MarkSigned(index);

    After(0.2f, [this] {
        SoundManager::PlaySound(Sound::Stamp);
        stamp->Show();
    });
    After(0.5f, [] { OpenCloseNewBikePanel::Instance->WellDoneOnOff(); });
    contractDataList->MoveXTo(dataListAway, 0.5f).Delay(1);
    // The slide waits 1 second and lasts 0.5, so the panel is gone when the board is rebuilt at
    // 1.5.
    After(1.5f, [this] {
        contractDarkBg->Hide();
        InfoButtonsManager::Instance->ContractRocketOff();
        ContractRocketUpdaater();
    });
}

void RocketContract::WarningMessageNoSuchCompany() {
    SoundManager::PlaySound(Sound::LockedBtn);
    Dialogues::Instance->SkynetNotPurchasedYetOn();
}

void RocketContract::WarningMessageContractInProgress() { Warn("Контракт в процессе исполнения!", 2); }

void RocketContract::WarningMessageSignContract() { Warn("Вы не обладаете нужными производственными мощностями", 3); }

// Locks the client cards for the length of the message. With 2 seconds the box leaves at 2, and
// the cards work again at 2.5.
void RocketContract::Warn(const char* phraseKey, float seconds) {
    const auto setClientsUsable = [this](bool usable) {
        for (const ClientButton& card : contractCompany_btns) card.button->SetUsable(usable);
    };
    SoundManager::PlaySound(Sound::LockedBtn);
    setClientsUsable(false);
    warningMessage_txt->SetText(Phrase(phraseKey));
    Flash(*warningMessageBox, {.leavesAt = seconds, .hiddenAt = seconds + 0.5f});
    StopRoutine(warning_);
    warning_ = After(seconds, [this, setClientsUsable] {
        SoundManager::PlaySound(Sound::MessageOff);
        // Reuses the same id, so a new warning cancels the unlock of the old one, whichever of its
        // two stages is pending.
        warning_ = After(0.5f, [setClientsUsable] { setClientsUsable(true); });
    });
}

void RocketContract::ContractGreetingBoxOn() {
    SoundManager::PlaySound(Sound::VictoryFx);
    // Needs the finished contract's index still in the record.
    greetingLogo->SetPicture(launchClients.at(Record().signedContractIndex).logoSprite);
    Flash(*contractfinishGreeting_Box);
    After(2, [] { SoundManager::PlaySound(Sound::MessageOff); });
    ContractRocketUpdaater();
}

std::string RocketContract::FormatNumber(float num) { return Compact(num); }

}  // namespace wm
