// Races and second taps, in the running game.
#include <gtest/gtest.h>

#include "core/record/SaveData.h"
#include "office/hub/UIManager.h"
#include "platform/draw/Bitmap.h"
#include "platform/services/Files.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "playtest/Session.h"
#include "sales/batch/SliderCopies.h"
#include "sales/batch/SpeedUpButton.h"
#include "sales/contracts/ContractManager.h"
#include "sales/history/MyBikesManager.h"
#include "sales/price/SliderPrice.h"
#include "sales/rating/Rating.h"
#include "sales/rating/RatingSystem.h"
#include "sales/run/MarketingManager.h"

namespace wm {
namespace {

class Selling : public testing::Test {
protected:
    playtest::Session game;
};

// Walks through all combinations of subject, point and variant, with variants counted from 1. A
// missing text would otherwise show up only when a player drew that review.
TEST_F(Selling, EveryReviewIsWritten) {
    for (int subject = 0; subject < subjectCount; ++subject) {
        for (int point = 0; point < partTierCount; ++point) {
            for (int variant = 1; variant <= reviewsPerTopic; ++variant) {
                const std::string key = ReviewKey(subject, point, variant).value();
                EXPECT_TRUE(Phrase(key).Exists()) << key;
            }
        }
    }
}

TEST_F(Selling, ADragCannotChangeTheContractPriceAndTheNextFreePriceIsUnlocked) {
    game.Do("stage sales-veteran\nset isContractOn true\nset isDidiInProgress true\nset bikeCost 1500\nwait 1");
    SliderPrice& price = *SliderPrice::Instance;
    price.ContractControl();
    // Moves the slider as a drag would. The contract's price of 4200 has to be back after the
    // wait.
    price.sliderInstance->SetValue(19'000);
    game.Wait(0.6);
    EXPECT_EQ(Record().sellingPrice, 4200);
    EXPECT_FALSE(price.sliderInstance->IsUsable());

    // The new cost is half of the contract's 4200, and a price of up to twice the cost belongs to
    // the band with a potential of 0.8.
    game.Do("set isContractOn false\nset bikeCost 2100");
    price.SliderPriceTrigger();
    EXPECT_TRUE(price.sliderInstance->IsUsable());
    EXPECT_EQ(price.toHighSellingPrice, 0.8f);
}

TEST_F(Selling, APictureIsKeptAndThePanelClosesByItself) {
    game.Do("visit sales-share\npress share/photo\nwait-for finish/confirm");
    const auto pictures = ListFiles(DataFolder() + "/e-bike");
    // Stops the test here if there is no picture, since the next line takes the first one.
    ASSERT_EQ(pictures.size(), 1u);
    const std::string png = ReadFile(pictures[0]).value();
    // In a PNG the signature takes 8 bytes, the header chunk's length and type 8, width and height
    // 8 and the bit depth 1, which puts the colour type at byte 25.
    constexpr std::size_t colorTypeAt = 25;
    EXPECT_EQ(png.at(colorTypeAt), 2) << "RGB without opacity";
    EXPECT_EQ(DecodePng(png).value().width, 1280);

    // Nothing is pressed during this wait, so the panel has to close on its own.
    game.Wait(13.5);
    EXPECT_TRUE(UIManager::Instance->isPrototyping);
}

TEST_F(Selling, APictureThatCannotBeWrittenLeavesThePanelUsable) {
    game.Do("visit sales-share");
    // A plain file now occupies the folder's name, so no picture can be created inside it.
    WriteFileAtomically(DataFolder() + "/e-bike", "in the way");
    game.Do("press share/photo\npress finish/confirm");
    EXPECT_TRUE(UIManager::Instance->isPrototyping);
}

TEST_F(Selling, ACountCutShortByTheFastReviewStillEndsInAVerdict) {
    game.Do("visit sales-speed-up\npress speed-up/free\npress invitation/skip");
    RatingSystem& rating = *RatingSystem::Instance;
    // Steps in small waits to catch the count partway. The bound of 600 turns a stalled count into
    // a failed assertion instead of an endless loop.
    for (int frame = 0; frame < 600 && rating.progress1 < 0.3f; ++frame) game.Wait(0);
    ASSERT_TRUE(rating.review1);
    game.Do("tap review/fast\nwait 2");
    EXPECT_NE(rating.reviewFrameText->PlainText(), "");
    // The fill must reach the full rating, not stay where the tap interrupted it.
    EXPECT_EQ(rating.ratingFillImg[0]->GetFill(), rating.ratingIndex1);
}

TEST_F(Selling, OpeningTheBatchSizeTakesTheBatchItShows) {
    game.Do("stage sales-veteran\nset bikeCost 1000\nset coinsCost 1000000\nwait 1");
    SliderCopies& batch = *SliderCopies::Instance;
    batch.StartSliderValue();
    // The first opening has already put the slider at its start, so this 2000 must be replaced
    // even if the slider has no need to move.
    game.Do("set copiesToDevelop 2000");
    batch.StartSliderValue();
    // A million coins pay for 1000 copies, of which the lower bound is a hundredth: 10 copies,
    // costing 10,000.
    EXPECT_EQ(Record().copiesToDevelop, 10);
    EXPECT_EQ(batch.moneyLeft, 990'000);

    // Without coins the smallest batch is still one copy, and its share of the coins must read 0 %
    // although the divisor is zero.
    game.Do("set coinsCost 0\nset copiesToDevelop 2000");
    batch.StartSliderValue();
    EXPECT_EQ(Record().copiesToDevelop, 1);
    EXPECT_EQ(batch.percentageofCoinstUI->PlainText(), "0 %");
}

TEST_F(Selling, OneOfferGrantsOneSpeedUp) {
    game.Do("visit sales-speed-up");
    const float hearts = Record().heartAmount;
    // Uses up the offer. The two later calls, by video and by hearts, must then change neither the
    // rating nor the hearts, which drop by 50 once.
    SpeedUpButton::Instance->SpeedUpTimeHearts();
    game.Wait(0.2);
    const int rating = Record().prototypeDesignRating;
    SpeedUpButton::Instance->SpeedUpTimeAds();
    SpeedUpButton::Instance->SpeedUpTimeHearts();
    EXPECT_EQ(Record().heartAmount, hearts - 50);
    EXPECT_EQ(Record().prototypeDesignRating, rating);
}

TEST_F(Selling, ACampaignIsChargedOnce) {
    game.Do("visit sales-campaigns");
    MarketingManager& sale = *MarketingManager::Instance;
    // The charge is followed in the sale's own tempCoinsCost, which is where a campaign is
    // deducted while the sale is open.
    const float before = sale.tempCoinsCost;
    game.Do("tap marketing/apply\ntap marketing/apply\nwait 1");
    EXPECT_EQ(sale.tempCoinsCost, before - 500'000);
    EXPECT_EQ(sale.Playing(), RunKind::Billboards);
}

TEST_F(Selling, ARefusedCampaignClearsTheSelection) {
    // With 99 hearts the selected campaign cannot be paid, so applying must fall back to a normal
    // sale and not keep the choice.
    game.Do("visit sales-campaigns\nset heartAmount 99\ntap marketing/internet");
    MarketingManager::Instance->ApplyButton();
    EXPECT_EQ(MarketingManager::Instance->Playing(), RunKind::Normal);
}

TEST_F(Selling, TheLastCardsButtonCannotSignABarredPartner) {
    // The tap on accept comes after a barred partner's card was chosen, so the button must check
    // the partner itself.
    game.Do("visit sales-contracts\ntap contracts/partner-0\ntap contracts/accept\nwait 4");
    EXPECT_FALSE(Record().isContractOn);
}

TEST_F(Selling, ARestThatLostItsStartTimeEnds) {
    // The preference says a timer was started, but no start time is set with it. Opening the
    // contracts must clear both the flag and the preference, or nothing could tell when the rest
    // is over.
    game.Do("stage sales-veteran\nset isGrabClosedAndTimerOn true\npref IsTimerStarted7 1\nrun sales-open-contracts");
    EXPECT_FALSE(Record().isGrabClosedAndTimerOn);
    EXPECT_FALSE(Prefs().HasKey("IsTimerStarted7"));
}

TEST_F(Selling, ASellOutBooksTheFleetFirstAndOutlivesThePanel) {
    game.Do("visit sales-history");
    MyBikesManager& history = *MyBikesManager::Instance;
    // The order matters: the fleet takes the shown model's bikes first, then the picture moves to
    // another model, which is the one sold out.
    history.AddToFleetUnsoldBikes();
    history.PreviousPicture();
    history.SaleWithDiscountYes();
    // Closing the panel before the sale has finished must not lose its proceeds.
    UIManager::Instance->CloseMyBikeScene2();
    game.Wait(21);
    // 400 bikes go to the fleet at 1000 each, and 20 are sold at 900 less 10% tax, so 810 each.
    EXPECT_EQ(Record().coinsCost, 8'000'000 - 400 * 1000 + 20 * 810);
}

}  // namespace
}  // namespace wm
