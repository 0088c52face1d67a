/*
 * Checks the fixed design tables and the pure pricing rules around them. The tests that look up
 * pictures or phrases open a play session first, since those lookups go through the game's
 * services, while the tests for margins, stickers and unit costs call the functions directly.
 * Expected totals are written as literals, so a change to a catalogue has to be matched here.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/record/SaveDataFamilies.h"
#include "design/accessories/AccessoryCatalogue.h"
#include "design/bike/BikeLook.h"
#include "design/parts/PartCatalogue.h"
#include "design/parts/ShopStickersType.h"
#include "design/workshop/UnitCost.h"
#include "platform/draw/Art.h"
#include "platform/services/Phrases.h"
#include "playtest/Session.h"

namespace wm {
namespace {

TEST(AccessoryCatalogue, EveryItemHasAFlagAPictureANameOfItsOwnAndARisingPrice) {
    playtest::Session game;
    std::set<std::string> names;
    for (BikePartGroup group : allGroups) {
        const std::vector<Accessory>& items = AccessoryCatalogue(group);
        // Purchase flags are numbered from 0, so the last flag's index plus one must equal the
        // item count.
        EXPECT_EQ(std::ssize(items), GroupInfo(group).isPurchased->Last() + 1) << GroupInfo(group).name;
        int lastPrice = 0;
        for (const Accessory& item : items) {
            EXPECT_TRUE(Art::Named(item.image).Exists() && Art::Named(item.image2).Exists()) << item.image;
            // exchange returns the previous price and stores this one, so prices must rise
            // strictly within a group and the first must be above 0.
            EXPECT_GT(item.price, std::exchange(lastPrice, item.price)) << item.name;
            names.insert(item.name);
        }
    }
    // The set spans all groups, so a name repeated anywhere lowers the count below 141.
    EXPECT_EQ(names.size(), 141u);
}

TEST(AccessoryCatalogue, TheDearestBikeCanStillBeSoldAtAGoodMargin) {
    int unitCost = 2 * decorationCost;
    for (PartKind kind : tieredKinds) unitCost += Parts(kind).back().unitCost;
    for (const PartInfo& feature : Parts(PartKind::Feature)) unitCost += feature.unitCost;
    // back() is the dearest item, because the test above holds prices in rising order.
    for (BikePartGroup group : allGroups) unitCost += UnitCostShare(AccessoryCatalogue(group).back().price);
    EXPECT_LE(unitCost * 2.8, 25'000);
}

TEST(PartCatalogue, EveryPartHasItsPhrasesAndItsPicture) {
    playtest::Session game;
    for (PartKind kind : {PartKind::Frame, PartKind::Battery, PartKind::Engine, PartKind::Feature}) {
        for (int index = 0; HasPart(kind, index); ++index) {
            const PartInfo& part = Parts(kind)[index];
            EXPECT_TRUE(Phrase(part.nameKey).Exists() && Phrase(part.descriptionKey).Exists()) << part.nameKey;
            EXPECT_TRUE(Art::Named(PartPicture(kind, index)).Exists()) << part.nameKey;
        }
    }
}

TEST(Stickers, EachShapeHasFourOfItsOwnAndABlankPage) {
    std::multiset<int> stickers;
    for (int shape = 0; shape < shapeCount; ++shape) {
        for (int page = 0; page < stickerPageCount; ++page) stickers.insert(StickerOnPage(shape, page));
    }
    // A sticker missing from the pages counts 0 and one shown twice counts 2; blank pages return 0
    // and are not counted.
    for (int sticker = 1; sticker <= stickerCount; ++sticker) EXPECT_EQ(stickers.count(sticker), 1u) << sticker;
    EXPECT_EQ(StickerOnPage(0, 0), 4);
    EXPECT_EQ(StickerOnPage(0, 4), 0);
    EXPECT_EQ(StickerOnPage(7, 0), 0);
    EXPECT_EQ(StickerOnPage(7, 4), 32);
}

TEST(UnitCost, AnEmptyBatchCostsAsMuchAsThePlainestBike) {
    EXPECT_EQ(AverageUnitCost(3000, 2), 1500);
    // With no bikes the average falls back to 1050, whatever the total, which also avoids dividing
    // by zero.
    EXPECT_EQ(AverageUnitCost(0, 0), 1050);
    EXPECT_EQ(AverageUnitCost(3000, 0), 1050);
}

TEST(UnitCost, TwoAndAHalfTimesIsStillAFairPrice) {
    // 2.5 * 1380 = 3450, and the limit itself still passes.
    EXPECT_FALSE(IsPriceTooHigh(3450, 1380));
    EXPECT_TRUE(IsPriceTooHigh(3451, 1380));
}

}  // namespace
}  // namespace wm
