/*
 * Shows one recorded model at a time and lets the player move its unsold bikes to the fleet, sell
 * them off or build the model again. Browsing sets `myBikeIndex`, which the three actions then use
 * to find the slot. Each action checks again that a model is shown and that the panel is not about
 * to close. Fleet bikes change hands at once while their payment runs on for some seconds, and the
 * other two actions close the panel before they hand over to the next screen.
 */
#include "sales/history/MyBikesManager.h"

#include <algorithm>

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "design/bike/BikeView.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "expansion/companies/CompanyRules.h"
#include "office/hub/UIManager.h"
#include "office/secretary/Dialogues.h"
#include "platform/formats/Numbers.h"
#include "platform/services/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "sales/history/History.h"
#include "sales/run/MarketingManager.h"

namespace wm {
namespace {

constexpr Color captionColor = Rgb(0xFBC531);
// Opacity of an unusable button's caption and icon.
constexpr float lockedCaption = 150.0f / 255, lockedIcon = 70.0f / 255;
/// A single unsold bike is not worth a deal.
constexpr int smallestLot = 2;
// Coins the player must have before an old model can go back into production.
constexpr float coinsToProduce = 30'000;

void Offer(Button& button, Label& caption, bool usable) {
    button.SetUsable(usable);
    caption.SetColor(captionColor.WithAlpha(usable ? 1 : lockedCaption));
}

}  // namespace

void MyBikesManager::Start() {
    // Clearing first leaves exactly one handler on the button, so a tap asks only once.
    addToMyFleet_btn->onTap.Clear();
    // The fleet is on the record whether or not a ride-sharing company runs it yet.
    addToMyFleet_btn->onTap.Add([] { Dialogues::Instance->AreYouSureToAddToFleet(); });
}

void MyBikesManager::OnShown() {
    Game::Instance->UpdateUI();
    myFleetToken = Record().isSharingCompanyName ? Record().sharingCompanyName.Text() : "My Company";
    addToMyFleet_Btn_txt->SetText(Phrase("MyCompanies_AddToMyFleet").With("company", myFleetToken));
    // Opens on the newest model. With an empty history this passes -1, which makes `HasModel`
    // false and brings up the notice.
    Browse(ModelCount() - 1);
}

// Clamped so that a count outside the history can never lead to a slot that does not exist.
int MyBikesManager::ModelCount() { return std::clamp(Record().createdBikesIndex, 0, historyLength); }

bool MyBikesManager::HasModel() const { return myBikeIndex >= 0 && myBikeIndex < ModelCount(); }

void MyBikesManager::NextPicture() { Turn(1); }

void MyBikesManager::PreviousPicture() { Turn(-1); }

void MyBikesManager::Turn(int step) {
    // With no models the upper limit of the clamp below would be -1, under its lower limit of 0,
    // which `std::clamp` does not allow.
    if (ModelCount() == 0) return;
    SoundManager::PlaySound(Sound::MessageOff);
    Browse(std::clamp(myBikeIndex + step, 0, ModelCount() - 1));
    // The new picture starts 160 units to the side it comes from, right for newer and left for
    // older, and slides to the centre. At either end the same model slides in again.
    bike->SetX(static_cast<float>(step) * 160);
    bike->MoveXTo(0, 0.35f).With(Ease::OutCubic);
}

// Arrows show only where there is a neighbour: of 3 models, model 0 has just the right one and
// model 2 just the left one.
void MyBikesManager::Browse(int model) {
    myBikeIndex = model;
    left_btn->SetVisible(model >= 1);
    right_btn->SetVisible(model < ModelCount() - 1);
    modelCard->SetVisible(HasModel());
    emptyNotice->SetVisible(!HasModel());
    again_btn->SetUsable(HasModel());
    if (HasModel()) return MyBikesImageToShow(model);
    // No model means no stock, which also turns off the sell and fleet buttons.
    ShowStock(0);
}

void MyBikesManager::MyBikesImageToShow(int bikeIndex) {
    if (!IsHistorySlot(bikeIndex)) return LogError("Index is out of range: " + std::to_string(bikeIndex));
    const SaveData& record = Record();
    ShowStock(record.arrayUnsoldBikes[bikeIndex]);

    bike->SetLook(HistoryLook(bikeIndex));
    // The first model is drawn without a sticker, and `FontsSetup` leaves out its logo likewise.
    bike->LayerOf(Painted::Sticker).SetVisible(bikeIndex >= 1);
    FontsSetup(bikeIndex);

    bikeName_txt->SetText(record.arrayBikeName[bikeIndex].Text());
    // Rank is out of ten, so 7 fills 0.7 of the stars.
    fillStars->SetFill(static_cast<float>(record.arrayRank[bikeIndex]) / 10);
    price_txt->SetText("$" + std::to_string(record.arrayPrice[bikeIndex]));
    date_txt->SetText(record.arrayDateText[bikeIndex].Text());
    // A reveal still running for the previous model would otherwise show and hide the same rows
    // alongside the new one.
    StopRoutine(reveal_);
    reveal_ = StartRoutine(RevealFigures(bikeIndex));
}

void MyBikesManager::FontsSetup(int index) { bike->LayerOf(Painted::Logo).SetVisible(index >= 1); }

// Both offers need at least two bikes, so a stock of 1 is shown but cannot be sold off or moved.
void MyBikesManager::ShowStock(int unsold) {
    unsoldBike_txt->SetText(std::to_string(unsold));
    Offer(*sell_btn, *sell_txt, unsold >= smallestLot);
    OfferFleet(unsold >= smallestLot);
}

void MyBikesManager::OfferFleet(bool usable) {
    Offer(*addToMyFleet_btn, *addToMyFleet_Btn_txt, usable);
    addToMyFleet_Btn_icon->SetColor(color::white.WithAlpha(usable ? 1 : lockedIcon));
}

Routine MyBikesManager::RevealFigures(int model) {
    const SaveData& record = Record();
    frame_txt->SetText(record.arrayFrameText[model].Text());
    battery_txt->SetText(record.arrayBatteryText[model].Text());
    engine_txt->SetText(record.arrayEngineText[model].Text());
    bikeCreated_txt->SetText(std::to_string(record.arrayBikeMade[model]));
    bikeExpence_txt->SetText(Dollars(record.arrayMoneySpend[model]));
    rank_txt->SetText(std::to_string(record.arrayRank[model]) + "/10");
    bikeSold_txt->SetText(std::to_string(record.arrayBikeSold[model]));
    bikeProfit_txt->SetText(Dollars(record.arrayProfits[model]));

    // The texts are already set, so only the rows' appearance is staggered: eight rows take 0.8
    // seconds.
    for (const auto& row : arrayBikesData) row->Hide();
    for (const auto& row : arrayBikesData) {
        co_await Seconds(0.1f);
        SoundManager::PlaySound(Sound::Slider);
        row->Show();
    }
}

float MyBikesManager::AvailibleUnsoldBikes(float num) const {
    // The same rule `MoveToFleet` applies, but without rounding or the limit to the bikes in
    // stock.
    return company::FleetBikesPaidFor(num, Record().coinsCost);
}

void MyBikesManager::AddToFleetUnsoldBikes() {
    if (!HasModel() || isLeaving_) return;
    SoundManager::PlaySound(Sound::ButtonClick);
    // An earlier payment is finished first, because `MoveToFleet` judges what is affordable by the
    // record's coins.
    fleetPayment_.Finish();
    currentUnsoldBikes = MoveToFleet(Record(), myBikeIndex);
    // Nothing was moved, so the player is told and no payment starts.
    if (currentUnsoldBikes == 0) return Dialogues::Instance->MessageMinimumNoMoneyHeartsOn("Secretary_NoMoney");

    ShowStock(Record().arrayUnsoldBikes[myBikeIndex]);
    // Must follow `ShowStock`, which would turn the button on again if two or more bikes are left.
    OfferFleet(false);
    exit_btn->Hide();
    isIntegrateOn = true;
    // The coins are negative because this is an expense, spread over five seconds. The exit button
    // stays hidden until the payment is booked.
    fleetPayment_.Start({
        .seconds = 5,
        .coins = -static_cast<float>(currentUnsoldBikes) * company::coinsPerFleetBike,
        .draw = [this](float paid) { progress = paid; },
        .book =
            [this] {
                exit_btn->Show();
                isIntegrateOn = false;
                progress = 0;
            },
    });
    Game::Instance->OnSaveGame();
    OpenCloseNewBikePanel::Instance->WellDoneOnOff();
}

void MyBikesManager::SaleWithDiscount() {
    SoundManager::PlaySound(Sound::ButtonClick);
    Dialogues::Instance->AreYouSureToSellOut();
}

void MyBikesManager::SaleWithDiscountYes() {
    // The stock is checked again because it may have changed since the question was asked.
    if (!HasModel() || isLeaving_ || Record().arrayUnsoldBikes[myBikeIndex] < smallestLot) return;
    SoundManager::PlaySound(Sound::ButtonClick);
    fleetPayment_.Finish();
    MarketingManager::Instance->tempCoinsCost = Record().coinsCost;
    // Empties the slot and takes its count in one step, so the same bikes cannot be sold off
    // twice.
    Record().copiesToDevelop = static_cast<float>(std::exchange(Record().arrayUnsoldBikes[myBikeIndex], 0));
    ShowStock(0);
    LeaveThen([] {
        UIManager::Instance->HomeMenuCloseAfterSellingStart();
        MarketingManager::Instance->SellingWithDiscount();
    });
    Game::Instance->OnSaveGame();
}

void MyBikesManager::SellThisBikeAgain() {
    if (!HasModel() || isLeaving_) return;
    SoundManager::PlaySound(Sound::ButtonClick);
    fleetPayment_.Finish();
    // Checked after the payment is finished, so coins owed for fleet bikes are not counted as
    // funds.
    if (!Game::Instance->CheckFunds(coinsToProduce)) return;
    // Set before leaving, so the workshop knows which slot to bring back when `SellOldBikeAgain`
    // runs.
    OpenCloseNewBikePanel::Instance->myOldBikeIndex = myBikeIndex;
    LeaveThen([] {
        UIManager::Instance->HomeButtonsOff();
        OpenCloseNewBikePanel::Instance->SellOldBikeAgain();
    });
}

/// A delayed call, so that it also runs when the player closes the panel first.
void MyBikesManager::LeaveThen(const Action& step) {
    // Blocks the three actions during the 0.3 second delay. It is released before `step` runs, and
    // the panel is closed before the next screen opens.
    isLeaving_ = true;
    CallLater("Leave", 0.3f, [this, step] {
        isLeaving_ = false;
        UIManager::Instance->CloseMyBikeScene2();
        step();
    });
}

}  // namespace wm
