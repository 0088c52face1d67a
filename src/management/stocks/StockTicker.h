#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "platform/scene/Component.h"

namespace wm {

template <class T>
class ViewOf;

/// One quote on its way across the ticker.
class StockTickerItem : public Component {
public:
    Field<Label> name_txt{"name_txt"}, quote_txt{"quote_txt"};
    Field<Image> chart_img{"chart_img"};
};

/// The strip of quotes over the office. They are for show, but lean the way the news does.
class StockTicker : public Component {
public:
    static constexpr std::array<std::string_view, 10> companyNameItems_txt{"Lithora", "Gridwell", "Alloyd", "Rydeon",
        "Sunhollow", "Ferrovane", "Ampleaf", "Tyrelle", "Orbixa", "Copperfen"};
    static constexpr float itemWidth = 480;

    /// Items hang from the right end of the strip, and move left.
    std::function<ViewOf<Node>(StockTickerItem&)> tickerItemPrefab;
    float itemDuration = 70;  ///< Seconds to cross the strip.
    Ref<Node> currentItem;
    int index = 0;        ///< The newest item's picture: 0 to 4 rise, 5 to 9 fall.
    int prefabIndex = 0;  ///< The next name.

    void AddTickerItem(std::string_view name);

private:
    void Start() override;
    void Update(float seconds) override;
    void Scroll(float distance);
    int DrawIndex() const;
};

}  // namespace wm
