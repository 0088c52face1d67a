/*
 * Runs the world map for two jobs: placing waiting units, and buying land while a rocket panel is
 * shown. `UnitRules` ties each kind of unit to its record fields, so the same methods serve both
 * kinds. Taking a pin, or land mode, makes a country touch count; the touch stores `countryIndex`
 * and raises the description panel, whose button leads to `InstallUnit` or `BuyStarBaseLand`.
 * Delayed steps that a later action may overtake keep a `RoutineId`, so that they can be stopped
 * first.
 */
#include "expansion/map/MapUpdater.h"

#include "core/effects/vfxController.h"
#include "core/money/Game.h"
#include "core/record/SaveDataFamilies.h"
#include "core/sound/SoundManager.h"
#include "expansion/lab/RocketLabManager.h"
#include "expansion/map/Countries.h"
#include "expansion/map/MapPanelOnOff.h"
#include "expansion/map/MapPins.h"
#include "expansion/spaceport/StarBaseManager.h"
#include "management/income/DailyRewardIncome.h"
#include "office/finance/InfoPanel.h"
#include "office/hub/UIManager.h"
#include "office/secretary/Dialogues.h"
#include "platform/formats/Numbers.h"
#include "platform/services/Preferences.h"
#include "platform/services/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "sales/run/MarketingManager.h"

namespace wm {

/// Where one kind of unit is kept.
struct UnitRules {
    bool SaveData::*companyExists;
    int SaveData::*placed;
    // Whole units ready to be placed. Call `takeWaiting` only when this gives at least 1, since it
    // subtracts without a test.
    int (*waiting)();
    void (*takeWaiting)();
    const FlagFamily& zones;
    MapPins pins;
    void (DailyRewardIncome::*startIncome)();
    const char* picture;
};

namespace {

constexpr int lowestLandPrice = 100'000'000, landPriceLimit = 299'000'000;
constexpr float landChargeSeconds = 5;
constexpr float noticeScaleSeconds = 0.3f;

// The number of waiting branches can be a fraction: 2.7 counts as 2, and placing one leaves 1.7.
const UnitRules branches{&SaveData::isSharingCompanyName, &SaveData::panelSharingsAmount,
    [] { return FloorToInt(Record().newSharingBranches); }, [] { Record().newSharingBranches -= 1; }, family::zonaB,
    sharingPins, &DailyRewardIncome::StartSharingOfflineIncomeTimer, "expansion/unit-sharing"};
const UnitRules stations{&SaveData::isChargerCompanyName, &SaveData::panelChargersAmount,
    [] { return Record().newChargerStations; }, [] { --Record().newChargerStations; }, family::zonaY, chargerPins,
    &DailyRewardIncome::StartChargerOfflineIncomeTimer, "expansion/unit-charging"};

void DrawCount(const MapUpdater::Units& units, int country) {
    units.countryTexts[country]->SetText(std::to_string(units.rules.pins.CountIn(country)));
}

}  // namespace

MapUpdater::MapUpdater() : sharing{"sharing", branches}, charger{"charger", stations} {}

void MapUpdater::OnCreated() { RocketPanel = UIManager::Instance->rocket_Canvas; }

std::string MapUpdater::FormatNumber(float value) { return Compact(value); }

bool MapUpdater::IsLandMode() const { return RocketPanel->IsShown() || RocketCompanyPanel->IsShown(); }

// Judged by the height at this moment, so the answer changes partway through a slide.
bool MapUpdater::IsPanelUp() const { return descriptionPanel->Position().y > -60; }

void MapUpdater::UpdateMapUI() {
    PinSetup();
    UIValueUpdate();
    CountryColorBoolsUpdate();
    CountryLandUpdate();
    if (IsPanelUp()) descriptionPanel->SetY(panelDownY);
}

void MapUpdater::PinSetup() {
    for (Units* units : {&sharing, &charger}) {
        units->pin->SetVisible(units->rules.waiting() >= 1 && !IsLandMode());
        // A pin that goes out of sight is put back too: it could not be reached to let go of it.
        PutBack(*units);
    }
}

void MapUpdater::DrawFigures() {
    for (const Units* units : {&sharing, &charger}) {
        units->placed_txt->SetText(std::to_string(Record().*units->rules.placed));
        units->waiting_txt->SetText(std::to_string(units->rules.waiting()));
    }
}

void MapUpdater::UIValueUpdate() {
    CountryBoolsUpdate();
    for (const Units* units : {&sharing, &charger}) units->icon->SetVisible(Record().*units->rules.companyExists);
    DrawFigures();
    // Has to follow the loop above, which may show the icons that land mode hides.
    if (IsLandMode()) StarBaseOptionOn();
}

void MapUpdater::CountryBoolsUpdate() {
    for (const Units* units : {&sharing, &charger}) {
        for (int country = 0; country < countryCount; ++country) {
            const bool stands = units->rules.zones[country];
            units->countryPins[country]->SetVisible(stands && Record().*units->rules.companyExists);
            if (stands) DrawCount(*units, country);
        }
    }
}

void MapUpdater::HideHighlights() {
    for (const Ref<Node>& highlight : countries) highlight->Hide();
}

void MapUpdater::CountryLandUpdate() {
    HideHighlights();
    for (int country = 0; country < countryCount; ++country) {
        // The key's mere presence marks owned land: `AddTo` creates it and `RemoveAll` deletes it.
        pinsPointLand[country]->SetVisible(Prefs().HasKey(landPins.Key(country)));
    }
}

void MapUpdater::CountryColorBoolsUpdate() {
    for (const Units* units : {&sharing, &charger}) {
        for (int country = 0; country < countryCount; ++country) {
            if (!units->rules.zones[country]) continue;
            // Adds to the stored tint, so every call deepens it, and a country with both kinds of
            // unit gets two steps. Calling this just to redraw would change the map.
            family::alpha[country] += Rng().Range(minAlpha, maxAlpha);
            Graphic& tint = *colorCountries[country];
            tint.SetColor(tint.GetColor().WithAlpha(family::alpha[country]));
        }
    }
    if (!UIManager::Instance->isSliderCopiesOn && !MarketingManager::Instance->isSelling) Game::Instance->OnSaveGame();
}

void MapUpdater::PutBack(Units& units) {
    // Ends the bobbing begun in `TogglePin`, which would otherwise compete with the move back to
    // 0.
    units.pinBtn->CancelTweens();
    units.pinBtn->MoveYTo(0, 0.5f);
    units.pinCircleEffect->Show();
    // Both kinds share the map's circle, so only a pin that was really taken hides it.
    if (std::exchange(units.isTaken, false)) mapCircleEffect->Hide();
}

void MapUpdater::TogglePin(Units& units, Units& other) {
    if (units.isTaken) return PutBack(units);
    // Keeps at most one pin taken, which `DescriptionPanelOn` relies on when it picks a single
    // picture.
    if (other.isTaken) PutBack(other);
    units.pinBtn->MoveYTo(0, 0.4f);
    units.pinBtn->MoveYTo(-22, 0.4f).With(Ease::InQuad).Delay(0.2f).PingPong();
    if (!std::exchange(Record().isSelectedCountryMessage, true)) Dialogues::Instance->SelectCountryOn();
    units.pinCircleEffect->Hide();
    mapCircleEffect->Show();
    units.isTaken = true;
}

void MapUpdater::OnCountryTouch(int index) {
    if (!IsLandMode() && !sharing.isTaken && !charger.isTaken) return;
    countryIndex = index;
    HideHighlights();
    mapCircleEffect->Hide();
    // Each accepted touch draws a new price, even on the same country, and the purchase uses the
    // latest one.
    starBasePrice = Rng().Range(lowestLandPrice, landPriceLimit);
    DescriptionPanelOn();
    landPrice_txt->SetText("$ " + FormatNumber(static_cast<float>(starBasePrice)));
    countries.at(index)->Show();
}

void MapUpdater::DescriptionPanelOn() {
    isLandOnOffer_ = IsLandMode();
    SoundManager::PlaySound(Sound::OkButton);
    // A lowering still waiting from `DescriptionPanelOff` would pull the panel down again after it
    // has been raised.
    StopRoutine(lowering_);
    descriptionPanel->MoveYTo(panelUpY, 0.7f).With(Ease::InOutBack);
    description_txt->SetText(Phrase(isLandOnOffer_ ? "Map_CountryDescription_Land" : "Map_CountryDescription"));
    pinIconSprite->SetPicture((charger.isTaken ? charger : sharing).rules.picture);
    pinIconSprite->SetVisible(!isLandOnOffer_);
    landPrice_txt->SetVisible(isLandOnOffer_);
    // Handlers add up; without clearing, one tap would also run those of earlier touches.
    apply_btn->onTap.Clear();
    // The mode is copied into the handler, so the button keeps doing what the panel offered even
    // if the rocket panels change meanwhile.
    apply_btn->onTap.Add([this, buysLand = isLandOnOffer_] { buysLand ? BuyStarBaseLand() : InstallUnit(); });
}

void MapUpdater::DescriptionPanelOff() {
    // Makes a call on a lowered panel harmless, as when `MapPanelOff` closes a map with nothing
    // selected.
    if (!IsPanelUp()) return;
    SoundManager::PlaySound(Sound::ButtonClick);
    SoundManager::PlaySound(Sound::MenuOut);
    StopRoutine(lowering_);
    lowering_ = After(0.3f, [this] { descriptionPanel->MoveYTo(panelDownY, 0.3f); });
    pinIconSprite->Show();
    landPrice_txt->Hide();
    HideHighlights();
}

void MapUpdater::InstallUnit() {
    SoundManager::PlaySound(Sound::ButtonClick);
    HideHighlights();
    for (Units* units : {&sharing, &charger}) {
        // `PinSetup` below lets go of both pins, so a second tap while the panel sinks places
        // nothing.
        if (units->isTaken && units->rules.waiting() >= 1) Place(*units);
    }
    After(1.5f, [] {
        // The order of the tests matters: the flag is set only once no charging station waits, so
        // the praise is not used up early.
        if (Record().newChargerStations > 0 || std::exchange(Record().isWellDoneBossMap, true)) return;
        Dialogues::Instance->WellDoneBossMapOn();
    });
    DrawFigures();
    DescriptionPanelOff();
    PinSetup();
}

void MapUpdater::Place(Units& units) {
    const UnitRules& rules = units.rules;
    // A reference into the record, so the sum below is stored directly.
    int& placed = Record().*rules.placed;
    rules.takeWaiting();
    placed = SaturatingAdd(placed, 1);
    rules.zones[countryIndex] = true;
    rules.pins.AddTo(countryIndex);
    Game::Instance->OnSaveGame();
    // Only the first unit of its kind starts the income timer; later ones find a count of 2 or
    // more.
    if (placed == 1) (*DailyRewardIncome::Instance.*rules.startIncome)();

    Node& pin = *units.countryPins[countryIndex];
    pin.Show();
    // The country is copied because another touch could change `countryIndex` within the 0.3
    // seconds. `units` can stay a reference, as it is a member of this component.
    After(0.3f, [&units, country = countryIndex] { DrawCount(units, country); });
    vfxController::Instance->FxPinOnMap(pin.ToCanvas().x, pin.ToCanvas().y);
}

void MapUpdater::StarBaseOptionOn() {
    sharing.icon->Hide();
    charger.icon->Hide();
    Warn("Secretary_MapSpaceportLandAllert", LandNotice());
}

void MapUpdater::BuyStarBaseLand() {
    // The button can still be pressed while the panel goes down.
    if (!isLandOnOffer_) return;
    // Ends the charge of an earlier purchase before the coins are compared and a new charge
    // starts.
    landCharge_.Finish();
    // A float holds numbers of this size in steps of 8 to 32, so the price may shift by a few
    // coins; the test and the charge share the rounded value.
    const auto price = static_cast<float>(starBasePrice);
    if (Record().coinsCost < price) {
        SoundManager::PlaySound(Sound::LockedBtn);
        // `ShowWarning` makes the button usable again at its end.
        apply_btn->SetUsable(false);
        return Warn("Secretary_NoMoney", ShowWarning());
    }
    // Closes the offer, so that a second press buys nothing until a touch raises the panel again.
    isLandOnOffer_ = false;
    landCharge_.Start({.seconds = landChargeSeconds,
        .coins = -price,
        .book = [] { Record().isStarBaseLandPurchased = true; },
        .then = [] { InfoPanel::Instance->UpdateInfoUI(); }});
    DescriptionPanelOff();
    HideHighlights();
    landPins.AddTo(countryIndex);
    pinsPointLand[countryIndex]->Show();
    Record().starBaseLandAmount = SaturatingAdd(Record().starBaseLandAmount, 1);
    if (RocketLabManager::Instance->spaceport.starBasePanel->IsShown()) {
        After(0.8f, [] { StarBaseManager::Instance->StarBaseUpdater(); });
    }
    After(0.5f, [] { MapPanelOnOff::Instance->MapPanelOff(); });
    Game::Instance->OnSaveGame();
}

// Stops the warning before it, wherever that stands. Any routine given here should end in
// `ShowWarning`, as `LandNotice` does, or a button disabled by a stopped warning would stay so.
void MapUpdater::Warn(const char* key, Routine showing) {
    StopRoutine(warning_);
    warning_txt->SetText(Phrase(key));
    descriptionWarningPanel->Show();
    warning_ = StartRoutine(std::move(showing));
}

Routine MapUpdater::LandNotice() {
    co_await Seconds(1.8f);
    SoundManager::PlaySound(Sound::NewsNotification);
    co_await Seconds(0.2f);
    co_await ShowWarning();
}

Routine MapUpdater::ShowWarning() {
    descriptionWarningPanel->ScaleTo(1, noticeScaleSeconds).With(Ease::InOutBack);
    co_await Seconds(2);
    SoundManager::PlaySound(Sound::MessageOff);
    descriptionWarningPanel->ScaleTo(0, noticeScaleSeconds);
    // Longer than the 0.3 seconds of shrinking, so the panel is hidden only after it has closed.
    co_await Seconds(0.5f);
    apply_btn->SetUsable(true);
    descriptionWarningPanel->Hide();
}

}  // namespace wm
