/*
 * Sells the spaceport sites and switches between those already owned. StarBaseUpdater redraws the
 * rows and binds each button to buying or selecting, by whether the site is bought. Ownership
 * lives in the preferences, one key per site, while the number of bases and the site in use live
 * in the save record, so a purchase must write both stores.
 */
#include "expansion/spaceport/StarBaseManager.h"

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "expansion/lab/RocketLabManager.h"
#include "office/finance/InfoPanel.h"
#include "office/secretary/Dialogues.h"
#include "platform/formats/Numbers.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace wm {
namespace {

// Names the stored flag, such as starBaseBuild0 for the first site; changing the form would lose
// earlier purchases.
std::string BoughtKey(int site) { return "starBaseBuild" + std::to_string(site); }

bool IsBought(int site) { return Prefs().GetInt(BoughtKey(site)) == 1; }

// One base fills one plot: with 1 base on 1 plot there is no room, with 1 on 2 there is.
bool HasFreeLand() { return Record().starBaseAmount < Record().starBaseLandAmount; }

}  // namespace

void StarBaseManager::StarBaseUpdater() {
    for (int index = 0; index < siteCount; ++index) {
        const SiteButton& site = starBaseBtns[index];
        const bool isBought = IsBought(index);
        site.prices->SetVisible(!isBought);
        site.unbuiltMark->SetVisible(!isBought);
        site.select->SetVisible(isBought);
        site.coins_txt->SetText(FormatNumber(priceCoins[index]));
        site.hearts_txt->SetText(FormatNumber(priceHearts[index]));
        site.status_txt->SetText(isBought ? "Constracted" : "Start construction");
        site.button->onTap.Replace([this, index, isBought] { isBought ? SelectStarBase(index) : BuyStarBase(index); });
        // While isEndStarBaseBuild is false, no row can be tapped, owned ones included.
        site.button->SetUsable(rocketLabManager->isEndStarBaseBuild);
        site.button->SetSelected(isBought && index == Record().starBaseIndex);
    }
    for (const Ref<Graphic>& circle : landCircles) circle->SetColor(HasFreeLand() ? verdict::good : verdict::bad);
}

void StarBaseManager::BuyStarBase(int index) {
    // The panel takes a moment to close, and a second tap must not buy the site again.
    if (IsBought(index)) return;
    SoundManager::PlaySound(Sound::ButtonClick2);
    SoundManager::PlaySound(Sound::OkButton);
    if (!HasFreeLand()) return Dialogues::Instance->NotEnaughtLandOn();

    const auto coins = static_cast<float>(priceCoins.at(index)), hearts = static_cast<float>(priceHearts.at(index));
    if (!charge_.Afford(coins, hearts)) return;
    // Set before the charge and the closing begin, because the check at the top reads this flag to
    // turn away a repeated tap.
    Prefs().SetInt(BoughtKey(index), 1);
    Prefs().Save();
    charge_.Start(
        {.seconds = 3, .coins = -coins, .hearts = -hearts, .then = [] { InfoPanel::Instance->UpdateInfoUI(); }});
    ++Record().starBaseAmount;
    Record().starBaseIndex = index;
    Game::Instance->OnSaveGame();
    rocketLabManager->StarBaseOff();
    rocketLabManager->StartStarBaseBuild();
}

void StarBaseManager::SelectStarBase(int index) {
    Record().starBaseIndex = index;
    Game::Instance->OnSaveGame();
    rocketLabManager->StarBaseOff();
    rocketLabManager->SelectedSraBase();
}

std::string StarBaseManager::FormatNumber(float num) { return Compact(num); }

}  // namespace wm
