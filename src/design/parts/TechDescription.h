#pragma once

#include <array>
#include <vector>

#include "design/parts/PartCatalogue.h"
#include "platform/scene/Component.h"
#include "platform/scene/Global.h"

namespace wm {

class ShopFontsType;
class ShopStickersType;
class TierCard;

/// The parts catalogue: describes the tier or feature in view, and offers to research, equip or remove it.
class TechDescription : public Component {
public:
    static inline Ref<TechDescription> Instance;
    /// What features 0 to 3 add to the unit cost while they are fitted.
    static inline Global<int> price0{0}, price1{0}, price2{0}, price3{0};

    /// The description panel's y while it is out of sight and while it is in.
    static constexpr float panelOut = -920, panelIn = -100;
    /// The action button shows one of these.
    enum class Caption { Research, Equip, Equipped, Remove };

    /// The list of one tiered kind.
    struct Shelf {
        Ref<PagedScrollList> list;
        std::vector<Ref<TierCard>> scrollAvatars;
        std::vector<Ref<Graphic>> researchSliders;  ///< A tier is open when its cover's fill is 0.
        int equipped = -1;
    };

    Field<Button> buyBtn{"buyBtn"};
    std::vector<Ref<Node>> captions;
    std::vector<Ref<Button>> avatars;  ///< The feature buttons; the one in view is selected.
    std::vector<Ref<Image>> featureIcons;
    std::vector<Ref<Node>> itemTypeScrolls;  ///< Alloys, batteries, engines, features, stickers, fonts.
    FieldGroup<std::array<Shelf, 3>> shelves{"shelves"};
    Field<PagedScrollList> stickerList{"stickerList"}, fontList{"fontList"};
    std::vector<Ref<ShopStickersType>> stickersScrollAvatars;
    std::vector<Ref<ShopFontsType>> fontScrollAvatars;
    Field<Node> descriptionPanel{"descriptionPanel"};
    Field<Image> descriptionPicture{"descriptionPicture"};
    Field<Label> descriptionName{"descriptionName"}, descriptionText{"descriptionText"},
        priceCoinsText{"priceCoinsText"}, priceHeartsText{"priceHeartsText"};
    Field<Node> price_txt{"price_txt"}, boughtImg{"boughtImg"}, installed_txt{"installed_txt"},
        descriptionResearchText{"descriptionResearchText"};

    int itemIndex = 0;  ///< The page of the list last browsed.
    std::array<bool, featureCount> isFeaturesEquiped{};

    Shelf& ShelfOf(PartKind kind) { return shelves.at(static_cast<int>(kind)); }
    TierCard& EquippedCard(PartKind kind);
    /// The tier that the unit cost and the rating go by: 0 until the catalogue has been opened.
    static int& DesignTier(PartKind kind);
    void InitializeItems();

    /// Describes the page that the kind's list is on.
    void Browse(PartKind kind);
    void FramesUpdate() { Browse(PartKind::Frame); }
    void BatterysUpdate() { Browse(PartKind::Battery); }
    void EnginesUpdate() { Browse(PartKind::Engine); }
    void StickersUpdate();
    void FontsUpdate();

    /// Uncovers each tier whose predecessor is researched; the first time in a run that takes nine seconds.
    void OpenTiers(PartKind kind);
    void FrameSlidersUpdate() { OpenTiers(PartKind::Frame); }
    void BatterySlidersUpdate() { OpenTiers(PartKind::Battery); }
    void EngineSlidersUpdate() { OpenTiers(PartKind::Engine); }

    void Describe(PartKind kind, int tier);
    void FrameDescriptionData(int index) { Describe(PartKind::Frame, index); }
    void BatteryDescriptionData(int index) { Describe(PartKind::Battery, index); }
    void EngineDescriptionData(int index) { Describe(PartKind::Engine, index); }

    void Equip(PartKind kind, int tier);
    void EquipFrame(int tier) { Equip(PartKind::Frame, tier); }
    void EquipBattery(int tier) { Equip(PartKind::Battery, tier); }
    void EquipEngine(int tier) { Equip(PartKind::Engine, tier); }

    static std::string FeatureIcon(int feature, bool fitted);
    void FeatureDescriptionData(int index);
    void EquipFeature(int feature) { Fit(feature, true); }
    void UnEquipFeature(int feature) { Fit(feature, false); }
    void FeaturesNotPurchased(bool isPurchased);

    /// Slides the panel out and in again, with the new text.
    void DescriptionPanelOnOff();
    void SlidePanelOut();
    void ItemIsPurchased();
    void ItemIsNotPurchased();
    void ItemIsNotReady();

private:
    void OnCreated() override;
    void OnShown() override { InitializeItems(); }
    void OnHidden() override;

    void Apply(PartKind kind, int tier);
    void Reveal(PartKind kind, int tier);
    void FillTier(PartKind kind, int tier);
    void FillFeature(int feature);
    void FillTexts(PartKind kind, int index);
    void ShowOwned(bool owned);
    void ShowCaption(Caption caption);
    void Offer(Caption caption, Action action);
    void Fit(int feature, bool fitted);

    /// Per kind and tier: it has been uncovered once in this run of the application.
    static inline Global<std::array<std::array<bool, tierCount>, 3>> wasRevealed_;
};

}  // namespace wm
