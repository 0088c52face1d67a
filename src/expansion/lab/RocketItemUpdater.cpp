/*
 * Runs the upgrade of one rocket part, from the part view through a confirmation panel to a result
 * panel. UpdateItemsUI finds the part on show and stores it in part_, which Offer, ShowPart and
 * the panels then use, so it has to run before them. UpgradeItem takes the coins, raises the part,
 * saves, and moves from the second panel to the third. The three sets of gauges are filled by the
 * same ShowGauges, and the Reading tells them apart.
 */
#include "expansion/lab/RocketItemUpdater.h"

#include "core/effects/vfxController.h"
#include "core/sound/SoundManager.h"
#include "expansion/lab/RocketLabManager.h"
#include "expansion/rockets/RocketSaveLoadData.h"
#include "expansion/rockets/UpgradeItemsSystem.h"
#include "office/finance/InfoPanel.h"
#include "office/secretary/Dialogues.h"
#include "platform/formats/Numbers.h"
#include "platform/scene/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace wm {
namespace {

/// What a set of gauges says: what the next level would add, that there is none, or what has just been reached.
enum class Reading { Upgradable, TopLevel, Result };

// One gauge's content for a single call of ShowGauges; the gauge is held by reference and must
// outlive it. The previewStep is a fixed stretch of the bar, not a measure of the real gain.
struct Figure {
    const Gauge& gauge;
    float fill;
    float previewStep;
    std::string now, gain;
};

void ShowFigure(const Figure& figure, Reading reading) {
    switch (reading) {
        case Reading::Upgradable:
            // A payload of 5 with a gain of 2 reads "5t + 2t", the gain in the good ink, and the
            // preview reaches 0.1 past the fill.
            return figure.gauge.Show(
                figure.fill, figure.now + " + " + Inked(verdict::good, figure.gain), figure.fill + figure.previewStep);
        case Reading::TopLevel: return figure.gauge.Show(figure.fill, figure.now);
        case Reading::Result: return figure.gauge.Show(figure.fill, Inked(verdict::done, figure.now));
    }
}

void ShowGauges(const UpgradeItemsSystem::UpgradeGauges& gauges, const RocketIndex& model, const UpgradeOffer& offer,
    Reading reading) {
    const LevelsInfo& gains = offer.terms;
    const float levelFill = FillOf(offer.level, offer.topLevel), flights = FlightsLeft(model);
    const Figure figures[] = {
        {gauges.itemLevelSlider, levelFill, 0, std::to_string(offer.level), ""},
        {gauges.upgradeReusabilitySlider, flights / fullReusability, 0.1f, Shortest(flights),
            Shortest(gains.reusability)},
        {gauges.upgradePayloadSlider, model.currentPayload / fullPayload, 0.1f, Shortest(model.currentPayload) + "t",
            Shortest(gains.payload) + "t"},
        {gauges.upgradeAltitudeSlider, model.currentAltitude / fullAltitude, 0.1f,
            Shortest(model.currentAltitude) + "km", Shortest(gains.altitude) + "km"},
        {gauges.upgradeRelaibilityIndexSlider, model.currentReliabilityIndex, 0.05f,
            std::to_string(ReliabilityPercent(model.currentReliabilityIndex)),
            std::to_string(ReliabilityPercent(gains.reliabilityIndex))},
    };
    for (const Figure& figure : figures) ShowFigure(figure, reading);
    // Overwrites what the loop wrote for the level, which has no gain text and no preview step.
    // Level 2 of 5 reads "2/5", with the preview at the next level's fill. Moved ahead of the
    // loop, it would be lost.
    if (reading == Reading::Upgradable) {
        gauges.itemLevelSlider.Show(levelFill, std::to_string(offer.level) + "/" + std::to_string(offer.topLevel),
            FillOf(offer.nextLevel, offer.topLevel));
    }
    // Comes last so that it replaces the flight count in every reading: a rocket that cannot be
    // reused has a full bar with a refusal on it.
    if (!model.isReusable) gauges.upgradeReusabilitySlider.Show(1, Inked(verdict::bad, "not availible"));
}

Phrase UpTo(int level) { return Phrase("Up_To_Level").With("level", std::to_string(level)); }

void PlayPanelSounds() {
    SoundManager::PlaySound(Sound::ButtonClick);
    SoundManager::PlaySound(Sound::MessageOff);
}

}  // namespace

void RocketItemUpdater::OnShown() {
    rocketIndex = 0;
    UpdateItemsUI();
}

// Worked out anew from the model at each call, so after an upgrade it already describes the
// following level.
UpgradeOffer RocketItemUpdater::Offer() const { return OfferFor(LevelsOf(Model(rocketIndex), part_)); }

std::string RocketItemUpdater::CardsText() const {
    return std::to_string(Catalogue().upgradeCardsCurrent) + " / " + std::to_string(Offer().terms.upgradeCardsNeeded);
}

float RocketItemUpdater::CardsFill() const {
    return FillOf(Catalogue().upgradeCardsCurrent, Offer().terms.upgradeCardsNeeded);
}

void RocketItemUpdater::ShowPart(Image& picture) const {
    const auto& sprites = rocketLabManager->avatarSprites.rocketMainIndex.at(rocketIndex).Of(part_);
    picture.SetPicture(sprites.itemSprite);
    // The highlight must be the first child and an Image, as a cast to a reference throws when the
    // type does not match.
    dynamic_cast<Image&>(picture.Child(0)).SetPicture(sprites.itemSprite_light);
}

void RocketItemUpdater::UpdateItemsUI() {
    RocketLab& lab = rocketLabManager->lab;
    const std::optional<RocketPart> shown = lab.ShownPart();
    // With no part view open there is nothing to draw, and part_ keeps its last value.
    if (!shown) return;
    part_ = *shown;
    const std::optional<RocketPart> next = NeighbourOf(Model(rocketIndex), part_, 1);
    // Next leads to the neighbouring part this model has, or on to the skins after the last one.
    lab.LeadNextTo([&lab, next] { next ? lab.OpenPart(*next) : lab.Skeens(); });
    ShowPart(*partsExample);

    UpgradeItemsSystem& items = *upgradeItemsSystem;
    const UpgradeOffer offer = Offer();
    items.levelUp_txt->SetText(offer.CanRise() ? UpTo(offer.nextLevel) : Phrase("MaxLevelReached"));
    items.level_txt->SetText(std::to_string(offer.nextLevel));
    ShowGauges(items.partGauges, Model(rocketIndex), offer, offer.CanRise() ? Reading::Upgradable : Reading::TopLevel);
    items.ChanceSliderValue(rocketIndex);

    upgradeCurrentCardsBtn->SetVisible(offer.CanRise());
    const bool isReady = Catalogue().upgradeCardsCurrent >= offer.terms.upgradeCardsNeeded;
    // The tap keeps the readiness found at this drawing, so the view must be redrawn whenever the
    // cards or the level change. With 3 cards of 5 needed it warns; with 5 of 5 it opens the
    // confirmation.
    upgradeCurrentCardsBtn->onTap.Replace([this, isReady] { isReady ? UpgradePanel2On() : WarningUpgradeMessage(); });
    cards_txt->SetText(CardsText());
    cardsFill->SetFill(CardsFill());
    cardsFill->SetColor(isReady ? verdict::good : verdict::done);
    cardsReadySign->SetVisible(isReady);
    After(0.5f, [&items, isReady] { items.rocketIcon_anim->SetFlag("CanUpgrade", isReady); });
}

void RocketItemUpdater::WarningUpgradeMessage() {
    SoundManager::PlaySound(Sound::LockedBtn);
    Dialogues::Instance->RocketNoCardsMessageOn();
}

void RocketItemUpdater::UpgradePanel2On() {
    PlayPanelSounds();
    UpgradeItemsSystem& items = *upgradeItemsSystem;
    const UpgradeOffer offer = Offer();
    items.upgradePanel2->Show();
    ShowPart(*items.avatarSprite2);
    items.cardName_txt2->SetText(PartName(part_));
    items.upgradeFill_txt2->SetText(CardsText());
    items.levelUp_txt2->SetText(UpTo(offer.nextLevel));
    upgradePrice_txt->SetText(FormatNumber(static_cast<float>(offer.terms.upgradeCostCoins)));
    // Can assume a next level, because the button that leads here is hidden once the part is at
    // its top.
    ShowGauges(items.confirmGauges, Model(rocketIndex), offer, Reading::Upgradable);
}

void RocketItemUpdater::UpgradePanel2Off() {
    PlayPanelSounds();
    upgradeItemsSystem->upgradePanel2->Hide();
}

void RocketItemUpdater::UpgradeItem() {
    // Read before ApplyUpgrade, since Offer would afterwards quote the price of the level after
    // this one.
    const auto cost = static_cast<float>(Offer().terms.upgradeCostCoins);
    // Leaves before anything has changed, so a refused upgrade costs neither coins nor cards.
    if (!charge_.Afford(cost)) return;
    SoundManager::PlaySound(Sound::ButtonClick2);
    charge_.Start({.seconds = 3, .coins = -cost, .then = [] { InfoPanel::Instance->UpdateInfoUI(); }});
    // The upgrade is applied and saved at once, without waiting for the three-second charge to run
    // out.
    ApplyUpgrade(Catalogue(), Model(rocketIndex), part_);
    rocketSaveLoadData->SaveRocketData();
    // Redraws the part view behind the panels, which also renews the readiness held by its button.
    UpdateItemsUI();
    UpgradePanel2Off();
    UpgradePanel3On();
}

void RocketItemUpdater::UpgradePanel3On() {
    PlayPanelSounds();
    vfxController::Instance->FxConfetti();
    UpgradeItemsSystem& items = *upgradeItemsSystem;
    items.upgradePanel3->Show();
    ShowPart(*items.avatarSprite3);
    items.cardName_txt3->SetText(PartName(part_));
    items.upgradeFill_img->SetFill(CardsFill());
    items.upgradeFill_txt3->SetText(CardsText());
    // Asks for a fresh offer, so the gauges show the level just reached, in the done ink and
    // without a preview.
    ShowGauges(items.resultGauges, Model(rocketIndex), Offer(), Reading::Result);
}

void RocketItemUpdater::UpgradePanel3Off() {
    PlayPanelSounds();
    upgradeItemsSystem->upgradePanel3->Hide();
}

std::string RocketItemUpdater::FormatNumber(float num) { return Compact(num); }

}  // namespace wm
