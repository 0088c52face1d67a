#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "rewards/boxes/PrizeTiers.h"

namespace wm {

/// The technology that the part cards of one tier can grant: frame shapes, research, buildings and the like.
class TierShop : public Component {
public:
    struct ShopItem {
        std::string image;
        std::string name;  ///< Phrase key.
    };

    std::vector<ShopItem> shopItemsList;

    /// Grants the entry for free and saves.
    void Grant(int itemIndex);
    /// Brings the screens that show the entry's prize up to date, and tells the player of it where there is more to do.
    void Announce(int itemIndex) const;
    /// Grants and announces it.
    void OnShopOfferClicked(int itemIndex);

    /// Throws for the casual tier, which has no technology.
    static TierShop& Of(Rarity tier);

protected:
    explicit TierShop(Rarity tier);

private:
    Rarity tier_;
};

class RareShop : public TierShop {
public:
    static inline Ref<RareShop> Instance;
    RareShop() : TierShop(Rarity::Rare) {}
};

class EpicShop : public TierShop {
public:
    static inline Ref<EpicShop> Instance;
    EpicShop() : TierShop(Rarity::Epic) {}
};

class LegendShop : public TierShop {
public:
    static inline Ref<LegendShop> Instance;
    LegendShop() : TierShop(Rarity::Legend) {}
};

}  // namespace wm
