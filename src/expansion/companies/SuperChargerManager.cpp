/*
 * Buys charging stations in batches and shows how many the company owns. Step moves the chosen
 * count, and Choose redraws the count and both prices together so that the labels agree with
 * choseStationAmount. BuyStation charges the shared till for that count and adds it to the saved
 * totals, which SellCompany clears again.
 */
#include "expansion/companies/SuperChargerManager.h"

#include "core/record/SaveDataFamilies.h"
#include "core/sound/SoundManager.h"
#include "expansion/companies/CompanyRules.h"
#include "expansion/map/MapPins.h"
#include "office/secretary/Dialogues.h"
#include "platform/formats/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace wm {

SuperChargerManager::SuperChargerManager()
    : CompanyManager({"Company_ChargerTitle", &SaveData::chargerCompanyName, &SaveData::isChargerCompanyName}) {}

void SuperChargerManager::ShowFigures() {
    SuperchargerUpdateUI();
    Choose(1);
    buy_Btn->SetUsable(true);
}

void SuperChargerManager::SuperchargerUpdateUI() {
    AllStationsAmountText->SetText(Grouped(Record().allStationsAmount));
}

// The clearing is handed to Sell as a callback, so the counters, the map pins and the zonaY flags
// are emptied together. The total on show is then read afresh from the record.
void SuperChargerManager::SellCompany() {
    Sell([] {
        SaveData& record = Record();
        record.panelChargersAmount = 0;
        record.newChargerStations = 0;
        record.allStationsAmount = 0;
        chargerPins.RemoveAll();
        family::zonaY.Fill(false);
    });
    SuperchargerUpdateUI();
}

void SuperChargerManager::Step(int change) {
    SoundManager::PlaySound(Sound::LenguageBtn);
    Choose(SaturatingAdd(choseStationAmount, change));
}

void SuperChargerManager::Choose(int stations) {
    choseStationAmount = stations;
    chooseAmountText->SetText(std::to_string(stations));
    btnAmountText->SetText(FixedDecimals(stations * company::stationCoins / 1e6, 0) + "M");
    btnHeartAmountText->SetText(FixedDecimals(stations * company::stationHearts, 0));
}

void SuperChargerManager::BuyStation() {
    // Blocks the button for half a second on every path, refusals included, so a quick double tap
    // counts once.
    buy_Btn->SetUsable(false);
    After(0.5f, [this] { buy_Btn->SetUsable(true); });
    SoundManager::PlaySound(Sound::ButtonClick);
    // Minus can take the choice to zero or below, and a negative count would turn the price into a
    // gain.
    if (choseStationAmount <= 0) return SoundManager::PlaySound(Sound::LockedBtn);

    CompanyTill::Instance->countUp.Finish();
    SaveData& record = Record();
    const double coins = choseStationAmount * company::stationCoins,
                 hearts = choseStationAmount * company::stationHearts;
    if (record.coinsCost <= coins) return Dialogues::Instance->MessageMinimumNoMoneyHeartsOn("Secretary_NoMoney");
    if (CountUp::SpendableHearts() < hearts)
        return Dialogues::Instance->MessageMinimumNoMoneyHeartsOn("Secretary_NoHearts");

    CompanyTill::Instance->Charge(isBuyStations, static_cast<float>(-coins), static_cast<float>(-hearts));
    // Both counters grow by the same batch: buying 3 with 10 and 2 on record leaves 13 and 5.
    record.allStationsAmount = SaturatingAdd(record.allStationsAmount, choseStationAmount);
    record.newChargerStations = SaturatingAdd(record.newChargerStations, choseStationAmount);
    SuperchargerUpdateUI();
    SaveAndCelebrate();
    Dialogues::Instance->SetupObjectOnTheMapOn();
}

}  // namespace wm
