/*
 * Holds the catalogue that the other rocket components reach through RocketComponent, and fills
 * the lab's widgets from it. It starts with the shipped catalogue, and RocketTypeUpdateUI then
 * lets RocketSaveLoadData load or write the file before anything is shown.
 */
#include "expansion/rockets/UpgradeItemsSystem.h"

#include "core/sound/SoundManager.h"
#include "expansion/lab/RocketLabManager.h"
#include "expansion/rockets/RocketJson.h"
#include "expansion/rockets/RocketSaveLoadData.h"
#include "platform/formats/Numbers.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "platform/ui/Label.h"

namespace wm {

// The shipped catalogue passes the same checks as a saved one; if it fails them, the constructor
// throws.
UpgradeItemsSystem::UpgradeItemsSystem()
    : rocketItemsData(ReadRocketJson(ReadFile(AssetPath("catalogues/expansion/rockets.json")).value_or(""))) {}

void UpgradeItemsSystem::RocketTypeUpdateUI() {
    // Has to come before LabModel below: loading replaces the catalogue and would leave the
    // reference dangling.
    rocketSaveLoadData->Initialized();
    rocketIndex = 0;
    rocketLabManager->RocketTypePossibility(0);

    const RocketIndex& model = LabModel();
    rocketModelName_txt->SetText(model.isInvested ? model.modelName : unnamedModel);
    rocketInvestPriceCoins_txt->SetText(FormatNumber(model.investPriceCoins));
    rocketInvestPriceHearts_txt->SetText(FormatNumber(model.investPriceHearts));
    rocketLabManager->lab.SelectOverviewTab();
}

void UpgradeItemsSystem::ChanceSliderValue(int index) {
    if (!chanceOfSuccessSlider.value->IsShown()) {
        LogInfo("chanceOfSuccessSlider = null");
        return;
    }
    const float reliability = Model(index).currentReliabilityIndex;
    chanceOfSuccessSlider.ShowReliability(reliability, labTopBand);
    // Comes after ShowReliability so that white is the accent's last colour in the top band.
    if (BandOf(reliability, labTopBand).isTop) chanceOfSuccessSlider.accent->SetColor(color::white);
}

void UpgradeItemsSystem::ItemSlidesound() {
    SoundManager::PlaySound(Sound::ButtonClick2);
    After(0.2f, [] { SoundManager::PlaySound(Sound::Rocketslide); });
}

std::string UpgradeItemsSystem::FormatNumber(float num) { return Compact(num); }

}  // namespace wm
