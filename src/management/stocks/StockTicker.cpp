/*
 * Runs an endless strip of random quotes. `Start` and `Update` both go through `Scroll`, which
 * moves the items, destroys those well past the left end and adds new ones behind `currentItem`.
 * The news sways the choice of a rising or falling picture, and the sign and colour follow from
 * that picture.
 */
#include "management/stocks/StockTicker.h"

#include "management/stocks/Chart.h"
#include "office/hub/UIManager.h"
#include "office/news/News.h"
#include "office/secretary/Dialogues.h"
#include "platform/formats/Numbers.h"
#include "platform/services/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace wm {
namespace {

constexpr int firstFalling = 5, pictureCount = 10;

int Rising() { return Rng().Range(0, firstFalling); }
int Falling() { return Rng().Range(firstFalling, pictureCount); }

}  // namespace

/// The strip starts full, as if it had been running.
void StockTicker::Start() { Scroll(GetNode().Size().x); }

void StockTicker::Update(float seconds) { Scroll(GetNode().Size().x / itemDuration * seconds); }

void StockTicker::Scroll(float distance) {
    Node& strip = GetNode();
    // Backwards, so that destroying an item leaves the indexes still to come unchanged.
    for (int child = strip.ChildCount() - 1; child >= 0; --child) {
        Node& item = strip.Child(child);
        item.SetX(item.Position().x - distance);
        if (item.Position().x <= -(strip.Size().x + itemWidth)) item.Destroy();
    }
    // Adds an item once the newest has moved a full width from the right end. A first call with a
    // distance of 1920 places five, at -1920, -1440, -960, -480 and 0.
    for (float x = currentItem ? currentItem->Position().x + itemWidth : -distance; x <= 0; x += itemWidth) {
        AddTickerItem(companyNameItems_txt[static_cast<std::size_t>(prefabIndex)]);
        currentItem->SetX(x);
        prefabIndex = (prefabIndex + 1) % static_cast<int>(companyNameItems_txt.size());
    }
}

int StockTicker::DrawIndex() const {
    if (UIManager::Instance->isPrototyping) {
        const Dialogues& market = *Dialogues::Instance;
        // Without such news the last picture is repeated.
        if (!market.isGoodBadNews) return index;
        const bool isBadNews = market.indexNews % 2 == 0;
        return isBadNews ? Falling() : Rising();
    }
    if (News::Instance->isPositive) return Rising();
    if (News::Instance->isNegative) return Falling();
    return Rng().Range(0, pictureCount);
}

void StockTicker::AddTickerItem(std::string_view name) {
    index = DrawIndex();
    const bool isRising = index < firstFalling;
    StockTickerItem& item = Make<StockTickerItem>();
    currentItem = &GetNode().Add(tickerItemPrefab(item));
    item.name_txt->SetText(name);
    item.chart_img->SetPicture("management/course-" + std::to_string(index));
    item.quote_txt->SetText((isRising ? "+" : "-") + FixedDecimals(Rng().Range(13.57f, 267.98f), 2));
    item.quote_txt->SetColor(isRising ? Chart::colUP : Chart::colDOWN);
}

}  // namespace wm
