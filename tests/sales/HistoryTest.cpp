/*
 * Checks the history of finished models, kept in parallel arrays of the save record with one place
 * per model. AddModel writes at createdBikesIndex and raises it, WriteModel overwrites a given
 * place, and RestoreDesign copies a place back into the current design. MoveToFleet then takes
 * unsold bikes out of such a place.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/record/SaveData.h"
#include "platform/services/Phrases.h"
#include "playtest/Session.h"
#include "sales/history/History.h"

namespace wm {
namespace {

class History : public testing::Test {
protected:
    playtest::Session game;  // For the phrases.
    SaveData record;
};

TEST_F(History, RoundsTheFiguresAndSaturatesThem) {
    // The halves must not create a copy: 334 sold and 666 unsold still make 1000. Five billion
    // does not fit an int, and converting it unclamped would be undefined behaviour.
    AddModel(record, {.made = 1000, .sold = 333.5f, .productionCost = 5e9f, .profit = -5e9f});
    EXPECT_EQ(record.arrayUnsoldBikes[0], 666);
    EXPECT_EQ(record.arrayBikeSold[0], 334);
    EXPECT_EQ(record.arrayMoneySpend[0], INT_MAX);
    EXPECT_EQ(record.arrayProfits[0], INT_MIN);
}

TEST_F(History, OnlyTheFirstModelLosesItsPartNamesAndDecorationColours) {
    for (int model = 0; model < 2; ++model) {
        record.stickerColorIndex = "112233";
        record.frameTextIndex = "Alloy";
        AddModel(record, {});
    }
    // The first model gets fixed values whatever the record holds; the second keeps the values set
    // above.
    EXPECT_EQ(record.arrayStickerColors[0].Text(), "FFFFFF");
    EXPECT_EQ(record.arrayFrameText[0].Text(), Phrase("Сталь Cro-Mo").Text());
    EXPECT_EQ(record.arrayStickerColors[1].Text(), "112233");
    EXPECT_EQ(record.arrayFrameText[1].Text(), "Alloy");
    EXPECT_EQ(record.arrayEngineColors[1].Text(), "FFFFFF");
    EXPECT_EQ(record.arrayBatteryText[1], record.arrayBatteryText[0]);
}

TEST_F(History, ARestoredDesignIsWrittenBackUnchanged) {
    // Starting at the second place avoids the first model's special treatment, which would replace
    // the colour being compared.
    record.createdBikesIndex = 1;
    record.rankIndex = 9, record.frameIndex = 3, record.pedalIndex = 5, record.fontColorIndex = "ABCDEF";
    AddModel(record, {});
    const SaveData written = record;

    // Wiping the current design forces the values written next to come from the history's arrays.
    record.rankIndex = record.frameIndex = record.pedalIndex = 0, record.fontColorIndex = "000000";
    RestoreDesign(record, 1);
    WriteModel(record, 1, {});
    EXPECT_EQ(record.pedalIndex, 5);
    EXPECT_EQ(record.arrayRank, written.arrayRank);
    EXPECT_EQ(record.arrayFrames, written.arrayFrames);
    EXPECT_EQ(record.arrayFontColors, written.arrayFontColors);
    EXPECT_EQ(record.createdBikesIndex, 2);
}

TEST_F(History, AFullHistoryTakesNoMore) {
    // The count equals the length, so the next place would lie past the arrays' end. Comparing
    // whole records also catches a changed count.
    record.createdBikesIndex = historyLength;
    const SaveData before = record;
    AddModel(record, {.made = 5});
    EXPECT_TRUE(record == before);
}

TEST_F(History, TheFleetTakesWhatTheCoinsAboveTheReservePayFor) {
    // A reserve of 100,000 is set aside and a bike takes 1000: 350,000 coins move 250. Halves go
    // to the even number, so 0.5 moves none and 1.5 moves two. The stock of 1000 caps the last
    // case.
    const std::pair<float, int> cases[] = {{350'000, 250}, {100'500, 0}, {101'500, 2}, {-70'000, 0}, {9e9f, 1000}};
    for (const auto& [coins, moved] : cases) {
        SaveData company;
        company.coinsCost = coins;
        company.arrayUnsoldBikes[0] = 1000;
        // Smaller than the model's own stock on purpose: moving 250 must stop this total at 0, not
        // at -150.
        company.unSoldBikesAmount = 100;
        EXPECT_EQ(MoveToFleet(company, 0), moved) << coins;
        EXPECT_EQ(company.myFleetAmount, moved);
        EXPECT_EQ(company.arrayUnsoldBikes[0], 1000 - moved);
        EXPECT_EQ(company.unSoldBikesAmount, std::max(100 - moved, 0));
        EXPECT_EQ(company.newSharingBranches, 0);
    }
}

}  // namespace
}  // namespace wm
