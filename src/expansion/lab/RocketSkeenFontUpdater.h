#pragma once

#include <string>

#include "core/money/CountUp.h"
#include "expansion/rockets/RocketComponent.h"
#include "expansion/rockets/RocketItemData.h"

namespace wm {

/// Sells the skins, or the fonts, and puts the one that its list shows on the lab's rocket.
class RocketSkeenFontUpdater : public RocketComponent {
public:
    enum class Wares { Skins, Fonts };

    explicit RocketSkeenFontUpdater(Wares wares) : wares_(wares) {}

    Field<PagedScrollList> list{"list"};
    Field<Button> buyBtn{"buyBtn"};
    Field<Label> price_txt{"price_txt"};
    Field<Node> lock_img{"lock_img"};

    void UpdateItemsUI();
    void UpdateItemsUI(int page);
    void BuyItem();
    static std::string FormatNumber(float num);

    /// The lab model's skins or fonts.
    LiveryData& Livery() const;

private:
    void OnShown() override { UpdateItemsUI(); }
    void TryOn(int page) const;

    Wares wares_;
    CountUp charge_;
};

}  // namespace wm
