/*
 * Drives the panel that describes a part and the one button that researches, equips or removes it.
 * Browse notes the page in view, updates the covers and slides the panel; after a short delay
 * FillTier reads the cover, the research flag and the shelf to decide what the button offers.
 * Features follow a similar path through FeatureDescriptionData and FillFeature. An equipped tier
 * is held in the shelf, the rating, the checklist and the record, which must agree.
 */
#include "design/parts/TechDescription.h"

#include "core/money/Game.h"
#include "core/sound/SoundManager.h"
#include "design/parts/ShopFontsType.h"
#include "design/parts/ShopStickersType.h"
#include "design/parts/TierCard.h"
#include "design/research/Startups.h"
#include "platform/formats/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "sales/contracts/ContractDeveloperControl.h"
#include "sales/rating/RatingSystem.h"

namespace wm {
namespace {

/// The panel is out of sight when its text changes.
constexpr float fillDelay = 0.3f;
constexpr float revealDelay = 9;
// Tiers 0 and 1 are never kept covered, even while tier 1 is not researched.
constexpr int tiersOpenFromStart = 2;

Global<int>& Surcharge(int feature) {
    // The array holds pointers to static members, so the returned reference outlives it.
    return *std::array{
        &TechDescription::price0, &TechDescription::price1, &TechDescription::price2, &TechDescription::price3}
                .at(feature);
}

Global<int>& ChecklistTier(PartKind kind) {
    using Checklist = ContractDeveloperControl;
    // Relies on Frame, Battery and Engine being 0, 1 and 2. Feature is out of range and makes at()
    // throw.
    return *std::array{&Checklist::frameNumber, &Checklist::batteryNumber, &Checklist::engineNumber}.at(
        static_cast<int>(kind));
}

std::string PriceLabel(int price) { return price == 0 ? "free" : Compact(price); }

void PlayPartSounds() {
    SoundManager::PlaySound(Sound::LenguageBtn);
    SoundManager::PlaySound(Sound::BikePartsOn);
}

}  // namespace

void TechDescription::OnCreated() {
    // The surcharges are static and would otherwise carry over from an earlier panel.
    for (int feature = 0; feature < featureCount; ++feature) Surcharge(feature) = 0;
}

void TechDescription::OnHidden() {
    buyBtn->onTap.Clear();
    // Cancelled before the panel is placed, or a running tween could move it again.
    descriptionPanel->CancelTweens();
    descriptionPanel->SetY(panelOut);
}

int& TechDescription::DesignTier(PartKind kind) {
    RatingSystem& rating = *RatingSystem::Instance;
    return *std::array{&rating.frameReviewPoint, &rating.batteryReviewPoint, &rating.engineReviewPoint}.at(
        static_cast<int>(kind));
}

TierCard& TechDescription::EquippedCard(PartKind kind) { return *ShelfOf(kind).scrollAvatars.at(EquippedTier(kind)); }

void TechDescription::InitializeItems() {
    for (const Ref<Node>& list : itemTypeScrolls) list->Hide();
    // Brings the shelf, rating and checklist back in line with the tiers in the record.
    for (PartKind kind : tieredKinds) Apply(kind, EquippedTier(kind));
    After(0.5f, [] { ContractDeveloperControl::Instance->ContractControl(); });
}

// Spreads a tier to everything but the record, which Equip writes itself. InitializeItems can
// therefore use it to replay the record's own values.
void TechDescription::Apply(PartKind kind, int tier) {
    ShelfOf(kind).scrollAvatars.at(tier)->OnShopItemBtnClicked();
    ShelfOf(kind).equipped = tier;
    DesignTier(kind) = tier;
    ChecklistTier(kind) = tier;
}

void TechDescription::Browse(PartKind kind) {
    itemIndex = ShelfOf(kind).list->Page();
    OpenTiers(kind);
    Describe(kind, itemIndex);
}

void TechDescription::StickersUpdate() {
    itemIndex = stickerList->Page();
    stickersScrollAvatars.at(itemIndex)->OnShopItemBtnClicked(itemIndex);
}

void TechDescription::FontsUpdate() {
    itemIndex = fontList->Page();
    fontScrollAvatars.at(itemIndex)->OnShopItemBtnClicked(itemIndex);
}

// Uncovers researched tiers, and the one after each researched tier. If tier 2 is researched and
// tier 3 is not, tier 3 opens after nine seconds, or at once if it was revealed before, while tier
// 4 keeps its cover.
void TechDescription::OpenTiers(PartKind kind) {
    for (int tier = 0; tier < tierCount; ++tier) {
        Graphic& cover = *ShelfOf(kind).researchSliders.at(tier);
        if (tier < tiersOpenFromStart || IsResearched(kind, tier)) cover.SetFill(0);
        // The first test also keeps tier - 1 from going below 1.
        if (tier < tiersOpenFromStart || !IsResearched(kind, tier - 1)) continue;
        if ((*wasRevealed_)[static_cast<int>(kind)][tier]) {
            cover.SetFill(0);
        } else {
            After(revealDelay, [this, kind, tier] { Reveal(kind, tier); });
        }
    }
}

void TechDescription::Reveal(PartKind kind, int tier) {
    Shelf& shelf = ShelfOf(kind);
    Graphic& cover = *shelf.researchSliders.at(tier);
    // Read before the cover is cleared. Browsing again during the wait can queue several reveals
    // of one tier, and only the one that finds it covered should refresh the panel.
    const bool wasCovered = cover.GetFill() != 0;
    cover.SetFill(0);
    // itemIndex is shared by all the lists, stickers and logos included, so a matching number is
    // not enough: this kind's list must be on show too.
    if (wasCovered && itemIndex == tier && shelf.list->IsShown()) Describe(kind, tier);
    (*wasRevealed_)[static_cast<int>(kind)][tier] = true;
}

void TechDescription::Describe(PartKind kind, int tier) {
    DescriptionPanelOnOff();
    captions.at(static_cast<int>(Caption::Remove))->Hide();
    if (HasPart(kind, tier)) After(fillDelay, [this, kind, tier] { FillTier(kind, tier); });
}

void TechDescription::FillTier(PartKind kind, int tier) {
    RecordPartName(kind, tier);
    FillTexts(kind, tier);
    // The cover is tested first, because a covered tier is not yet open to research. An uncovered
    // one is offered for research, and a researched one for equipping.
    if (ShelfOf(kind).researchSliders.at(tier)->GetFill() != 0) {
        ItemIsNotReady();
    } else if (!IsResearched(kind, tier)) {
        ItemIsNotPurchased();
        Offer(Caption::Research, [kind, tier] { Startups::Instance->Research(kind, tier); });
    } else {
        ItemIsPurchased();
        Offer(ShelfOf(kind).equipped == tier ? Caption::Equipped : Caption::Equip,
            [this, kind, tier] { Equip(kind, tier); });
    }
}

// Apply comes before ContractControl so that the checklist already holds the new tier, and the
// record is set before saving. Describe comes last: FillTier compares with the shelf and now
// offers Equipped.
void TechDescription::Equip(PartKind kind, int tier) {
    SoundManager::PlaySound(Sound::PinOn);
    Apply(kind, tier);
    ContractDeveloperControl::Instance->ContractControl();
    EquippedTier(kind) = tier;
    Game::Instance->OnSaveGame();
    Describe(kind, tier);
}

void TechDescription::FeatureDescriptionData(int index) {
    DescriptionPanelOnOff();
    PlayPartSounds();
    buyBtn->Show();
    // A tier shown as Equipped leaves the button unusable, so it is enabled again for features.
    buyBtn->SetUsable(true);
    if (HasPart(PartKind::Feature, index)) After(fillDelay, [this, index] { FillFeature(index); });
}

void TechDescription::FillFeature(int feature) {
    FillTexts(PartKind::Feature, feature);
    for (int other = 0; other < featureCount; ++other) avatars.at(other)->SetSelected(other == feature);
    const bool owned = IsResearched(PartKind::Feature, feature), fitted = isFeaturesEquiped[feature];
    ShowOwned(owned);
    featureIcons.at(feature)->SetPicture(FeatureIcon(feature, fitted));
    if (owned) {
        // The tap asks for the opposite of the state drawn here; Fit then refills the panel, which
        // swaps the caption and action.
        Offer(fitted ? Caption::Remove : Caption::Equip, [this, feature, fitted] { Fit(feature, !fitted); });
    } else {
        Offer(Caption::Research, [feature] { Startups::Instance->Research(PartKind::Feature, feature); });
    }
}

std::string TechDescription::FeatureIcon(int feature, bool fitted) {
    // Feature 1 gives "design/feature-1" when fitted and "design/feature-1-off" when not.
    return PartPicture(PartKind::Feature, feature) + (fitted ? "" : "-off");
}

void TechDescription::Fit(int feature, bool fitted) {
    SoundManager::PlaySound(Sound::PinOn);
    isFeaturesEquiped.at(feature) = fitted;
    // Fitting feature 3 sets its surcharge to 300; removing it sets 0. This is done before the
    // feature costs and the unit cost are worked out again.
    Surcharge(feature) = fitted ? Parts(PartKind::Feature)[feature].unitCost : 0;
    FeatureDescriptionData(feature);
    Game::Instance->AddFeaturesCostCoins();
    ResumUnitCost();
}

void TechDescription::FeaturesNotPurchased(bool isPurchased) {
    if (isPurchased) {
        buyBtn->Show();
        Offer(isFeaturesEquiped[0] ? Caption::Equipped : Caption::Equip, [this] { EquipFeature(0); });
    } else {
        ShowCaption(Caption::Research);
        ShowOwned(false);
        installed_txt->Hide();
    }
}

void TechDescription::DescriptionPanelOnOff() {
    // Quick taps would otherwise leave older slides competing with the new one.
    descriptionPanel->CancelTweens();
    // A panel already out skips this slide, but the slide in keeps the same delay.
    if (descriptionPanel->Position().y > panelOut) descriptionPanel->MoveYTo(panelOut, 0.2f);
    descriptionPanel->MoveYTo(panelIn, 0.2f).Delay(0.2f);
}

void TechDescription::SlidePanelOut() {
    descriptionPanel->CancelTweens();
    descriptionPanel->MoveYTo(panelOut, 0.3f);
}

void TechDescription::ItemIsPurchased() {
    PlayPartSounds();
    ShowOwned(true);
}

void TechDescription::ItemIsNotPurchased() {
    PlayPartSounds();
    ShowOwned(false);
    ShowCaption(Caption::Research);
}

void TechDescription::ItemIsNotReady() {
    for (Sound sound : {Sound::LenguageBtn, Sound::LockedBtn, Sound::OkButton}) SoundManager::PlaySound(sound);
    ShowOwned(false);
    // Must follow ShowOwned, which shows the button and hides the research text.
    buyBtn->Hide();
    descriptionResearchText->Show();
}

void TechDescription::FillTexts(PartKind kind, int index) {
    // The index is not checked here; callers test it with HasPart first.
    const PartInfo& part = Parts(kind)[index];
    descriptionPicture->SetPicture(PartPicture(kind, index));
    descriptionName->SetText(Phrase(part.nameKey));
    descriptionText->SetText(Phrase(part.descriptionKey));
    priceCoinsText->SetText(PriceLabel(part.coins));
    priceHeartsText->SetText(PriceLabel(part.hearts));
}

void TechDescription::ShowOwned(bool owned) {
    buyBtn->Show();
    price_txt->SetVisible(!owned);
    boughtImg->SetVisible(owned);
    descriptionResearchText->Hide();
}

void TechDescription::ShowCaption(Caption caption) {
    for (int index = 0; index < std::ssize(captions); ++index) {
        // The order of captions must match the Caption values, as the position decides which one
        // is shown.
        captions[index]->SetVisible(index == static_cast<int>(caption));
    }
    // Equipped is a state rather than an offer, so the button stays in view but takes no taps.
    buyBtn->SetUsable(caption != Caption::Equipped);
}

void TechDescription::Offer(Caption caption, Action action) {
    ShowCaption(caption);
    // The button is shared by all parts; without this, a tap would also run the action of the part
    // described before.
    buyBtn->onTap.Clear();
    buyBtn->onTap.Add(std::move(action));
}

}  // namespace wm
