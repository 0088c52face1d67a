#pragma once

#include <functional>
#include <vector>

#include "design/accessories/AccessoryCatalogue.h"
#include "platform/scene/Component.h"
#include "platform/scene/Family.h"

namespace wm {

/// Sells the items of one accessory group and hands them to the group's picker.
class AccessoryShop : public Component {
public:
    using ShopItem = Accessory;
    /// A card's root is its buy button; locked, it shows the item as owned.
    using CardTemplate = std::function<Button&(Node& container, const ShopItem& item, int index)>;

    static AccessoryShop& Of(BikePartGroup group);

    std::vector<ShopItem> shopItemsList;
    CardTemplate itemTemplate;
    Field<Node> shopScrollView{"shopScrollView"};  ///< Card i is its child i.
    Ref<Button> buyBtn;                            ///< The one last worked on.

    /// Loads the record's ownership flags into the catalogue.
    void UpdateBoolIsPurchased();
    void ItemTemplateSetUp();
    void DisableBuyButton();
    /// The purchase.
    void OnShopItemBtnClicked(int itemIndex);
    /// The free grant. It does not save, and an item granted twice gets two cards in the picker.
    void OnShopOfferClicked(int itemIndex);

protected:
    explicit AccessoryShop(BikePartGroup group);

private:
    void Start() override;
    void Own(int itemIndex);

    BikePartGroup group_;
};

template <BikePartGroup group>
using ShopOf = MemberOf<AccessoryShop, group>;

using Shop1 = ShopOf<BikePartGroup::Wheels>;
using Shop2 = ShopOf<BikePartGroup::Fork>;
using Shop3 = ShopOf<BikePartGroup::Handlebar>;
using Shop4 = ShopOf<BikePartGroup::Brakes>;
using Shop5 = ShopOf<BikePartGroup::Saddle>;
using Shop6 = ShopOf<BikePartGroup::Gears>;
using Shop8 = ShopOf<BikePartGroup::Crankset>;
using ShopPedals = ShopOf<BikePartGroup::Pedals>;

}  // namespace wm
