#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/money/CountUp.h"
#include "expansion/rockets/RocketComponent.h"

namespace wm {

/// The panel of spaceport sites: each is bought once, on a free plot of land, and one is in use.
class StarBaseManager : public RocketComponent {
public:
    static constexpr int siteCount = 3;
    static constexpr std::array<int, siteCount> priceCoins{40'000'000, 90'000'000, 200'000'000};
    static constexpr std::array<int, siteCount> priceHearts{300, 700, 2'000};

    struct SiteButton {
        Field<Button> button{"button"};
        Field<Node> prices{"prices"}, select{"select"}, unbuiltMark{"unbuiltMark"};
        Field<Label> coins_txt{"coins_txt"}, hearts_txt{"hearts_txt"}, status_txt{"status_txt"};
    };

    static inline Ref<StarBaseManager> Instance;

    FieldGroup<std::array<SiteButton, siteCount>> starBaseBtns{"starBaseBtns"};
    std::vector<Ref<Graphic>> landCircles;

    void StarBaseUpdater();
    void BuyStarBase(int index);
    void SelectStarBase(int index);
    static std::string FormatNumber(float num);

private:
    void OnShown() override { StarBaseUpdater(); }

    CountUp charge_;
};

}  // namespace wm
