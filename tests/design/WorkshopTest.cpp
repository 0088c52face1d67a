/*
 * Drives the bike workshop through a play session and checks what it charges, what it remembers
 * and what it forgets. Script commands bring the game to a design step, the tests then call the
 * scene's singletons or press buttons, and the results are read from the shared save record or
 * from Game. The last few tests exercise single widgets, which they build themselves and, where
 * layout matters, mount on the overlay. Waits let timers and scene loads run before the checks.
 */
#include <gtest/gtest.h>

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "design/accessories/AccessoryPicker.h"
#include "design/accessories/AccessoryShop.h"
#include "design/bike/BikeView.h"
#include "design/frames/Shop.h"
#include "design/lists/ItemList.h"
#include "design/parts/TechDescription.h"
#include "design/research/ResearchTimer.h"
#include "design/research/Startups.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "kit/Kit.h"
#include "platform/scene/Director.h"
#include "platform/ui/ColorPicker.h"
#include "playtest/Session.h"

namespace wm {
namespace {

// GoogleTest builds a new fixture for every test, so purchases made in one test do not reach the
// next.
class Workshop : public testing::Test {
protected:
    playtest::Session game;
};

TEST_F(Workshop, PurchasesNeedBothPricesInFullAndARefusalChangesNothing) {
    struct Purchase {
        float coins, hearts;
        int rating;
        // The pointer to member lets one loop check a different flag for each purchase.
        bool SaveData::*flag;
        Action buy;
    };
    const Purchase purchases[] = {
        {2'500'000, 250, 0, &SaveData::isFrame2, [] { Startups::Instance->FrameBuy2(); }},
        {1'000'000, 300, 0, &SaveData::isFeatures3, [] { Startups::Instance->FeaturesBuy3(); }},
        {580'000, 100, 0, &SaveData::isPedalPurchased14, [] { ShopPedals::Instance->OnShopItemBtnClicked(14); }},
        {1'000'000, 0, 35, &SaveData::isFramePurchased1, [] { Shop::Instance->BuyFrame(1); }},
    };
    game.Do("visit design-alloys");
    SaveData& record = Record();
    for (const Purchase& purchase : purchases) {
        // Sets the balances to the exact price less the given shortfalls, buys, and reports
        // whether anything in the record changed. restShort lowers hearts and rating together, and
        // max keeps the one that the purchase does not use at 0.
        auto attempt = [&](int coinsShort, int restShort) {
            record.coinsCost = purchase.coins - static_cast<float>(coinsShort);
            record.heartAmount = std::max(purchase.hearts - static_cast<float>(restShort), 0.0f);
            record.prototypeDesignRating = std::max(purchase.rating - restShort, 0);
            // The copy is taken after the balances are set, so only the purchase itself can make
            // the records differ.
            const SaveData before = record;
            purchase.buy();
            return record != before;
        };
        // The refusals come first, because a successful purchase sets the flag and would turn
        // later attempts into repeats.
        EXPECT_FALSE(attempt(1, 0));
        EXPECT_FALSE(attempt(0, 1));
        EXPECT_TRUE(attempt(0, 0));
        EXPECT_TRUE(record.*purchase.flag);
        EXPECT_EQ(record.coinsCost, 0);
        EXPECT_EQ(record.heartAmount, 0);
    }
}

TEST_F(Workshop, NothingOwnedIsPaidForAgain) {
    game.Do("visit design-alloys");
    const SaveData before = Record();
    Startups::Instance->FrameBuy1();
    Shop::Instance->BuyFrame(2);
    // Comparing the whole record catches a second charge as well as any other side effect.
    EXPECT_TRUE(Record() == before);
}

TEST_F(Workshop, ShapesBoughtInQuickSuccessionAllCostTheirRating) {
    game.Do("visit design-frames");
    // No time passes between the purchases, so each one has to see the rating already reduced by
    // those before it.
    for (int shape : {1, 3, 4}) Shop::Instance->BuyFrame(shape);
    game.Wait(5);
    // 480 - 35 - 200 leaves 245, and shape 4 is refused at that rating.
    EXPECT_EQ(Record().prototypeDesignRating, 480 - 35 - 200);
    EXPECT_FALSE(Record().isFramePurchased4);
}

TEST_F(Workshop, AnEarlyGrantKeepsWhatWasBoughtAndItsDuplicateCardDoesNotOutliveARestart) {
    game.Do("stage designer");
    Shop1::Instance->OnShopOfferClicked(3);
    EXPECT_TRUE(Record().isWheelPurchased14);
    // Index 4, used below, is the last of these five cards, so the test stops here if the list has
    // another size.
    ASSERT_EQ(Profile1::Instance->avatarList.size(), 5u);

    // Saves a selection of the fifth card and restarts. The card is gone from the rebuilt list, so
    // the index has to fall back to 0 and the next bike gets the first wheels.
    game.Do("set arrayWheels[0] 4\nset wheelIndex 4\nrestart\ncontinue\nrun name-bike\nrun design-same-bike");
    EXPECT_EQ(Record().wheelIndex, 0);
    EXPECT_EQ(HistoryLook(0).accessories[0], "design/wheels-0");
}

TEST_F(Workshop, FeaturesAddToTheCostWhileFittedAndAreForgottenWithTheScene) {
    game.Do("visit design-features");
    TechDescription::Instance->EquipFeature(2);
    TechDescription::Instance->EquipFeature(3);
    EXPECT_EQ(Game::Instance->featuresCost, 500);
    TechDescription::Instance->UnEquipFeature(2);
    // Removing feature 2 takes off 200 of the 500 and leaves the 300 of feature 3.
    EXPECT_EQ(Game::Instance->featuresCost, 300);

    game.GetDirector().LoadScene("Game");
    game.Wait(1);
    // Summing again after the reload must give 0, which shows that the fitted features themselves
    // went with the scene and not just their total.
    Game::Instance->AddFeaturesCostCoins();
    EXPECT_EQ(Game::Instance->featuresCost, 0);
}

TEST_F(Workshop, EveryVisitToThePriceStepAndTheClosingChargeTheUnitCost) {
    game.Do("visit design-accessories");
    const float unitCost = Game::Instance->bikeCost;
    Record().coinsCost = 100'000;
    game.Do("press accessories/next\npress price/back\npress accessories/next");
    OpenCloseNewBikePanel::Instance->CloseCreatNewBike();
    EXPECT_EQ(Record().bikeCost, unitCost);
    // Three charges: the first step forward, the second one after going back, and the closing of
    // the panel.
    EXPECT_EQ(Record().coinsCost, 100'000 - 3 * unitCost);
}

TEST_F(Workshop, ANewDesignTakesNothingOverFromAModelProducedAgain) {
    game.Do("visit design-frames");
    // Plants leftovers in both places a design is held, the save record and the bike on show, so
    // that resetting just one of them fails the test.
    Record().currentLap = 2;
    Record().stickerIndex = 32;
    Record().frameColorIndex = "123456";
    OpenCloseNewBikePanel::Instance->bike->SetLook(ShowroomLook(7));
    game.Do("press frames/next");
    const BikeLook& look = OpenCloseNewBikePanel::Instance->bike->Look();
    EXPECT_EQ(look.shape, 0);
    EXPECT_EQ(look.paints[0], color::white);
    EXPECT_EQ(Record().frameColorIndex.Text(), "FFFFFF");
    EXPECT_EQ(Record().stickerIndex, 0);
}

TEST_F(Workshop, TheColourPickerReportsRealChangesOnceAndKeepsItsHueThroughGrey) {
    ColorPicker picker;
    std::vector<std::string> reports;
    picker.onChanged.Bind([&](Color color) { reports.push_back(ToHex(color)); });
    // The first white yields no report, as it changes nothing.
    picker.SetCurrentColor(color::white);
    picker.SetCurrentColor(Rgb(0x0000FF));
    picker.SetCurrentColor(color::white);
    // White has no hue of its own, so full saturation gives blue again only if the picker kept the
    // hue from the earlier blue.
    picker.Saturation().SetValue(1);
    EXPECT_EQ(reports, (std::vector<std::string>{"0000FF", "FFFFFF", "0000FF"}));
}

TEST_F(Workshop, TheResearchTimerRunsFromFullToEmpty) {
    auto& timer = Make<ResearchTimer>();
    Mount(Layer::Overlay,
        Stack(Text(Into(timer.timerText, timer.timerText2), text::body), kit::Bar().Into(timer.fillImage))
            .Carry(timer));
    timer.SetDuration(90).Begin();
    EXPECT_EQ(timer.timerText->PlainText(), "01:30");
    EXPECT_EQ(timer.fillImage->GetFill(), 1);
    // Waiting past the 90 seconds shows that the timer stops at zero and does not go negative.
    game.Wait(93);
    EXPECT_EQ(timer.timerText->PlainText(), "00:00");
    EXPECT_EQ(timer.Duration, 0);
}

TEST_F(Workshop, ATypeListPricesThePartWhosePanelIsOpen) {
    game.Do("stage first-sale");
    auto& list = Make<ItemsTypeShop>();
    // The third item is marked as not purchased, which makes its button the locked one below.
    list.shopItemsList = {{.price = 100}, {.price = 700}, {.price = 900, .isPurchased = false}};
    list.itemDiscription = {"plain", "better", "best"};
    list.itemTemplate = [](Node& row, const ItemList::ShopItem& item) -> Button& {
        // The price doubles as the button's label, which is how the script finds types/700.
        return row.Add(Tappable(std::to_string(item.price), {}).Size(200));
    };
    Mount(Layer::Overlay,
        Screen("types", Row({}).Into(list.shopScrollView), Picture().Into(list.currentAvatarImage),
            Text(Into(list.itemTypeUIText), text::body), Stack().Hidden().Into(list.frameType),
            Stack().Into(list.batteryType, list.engineType, list.stickerType))
            .Carry(list));
    const float coins = Record().coinsCost;
    game.Do("press types/700\nexpect-locked types/900");
    EXPECT_EQ(Game::Instance->batteryCost, 700);
    EXPECT_EQ(Record().coinsCost, coins - 700);
    EXPECT_EQ(list.itemTypeUIText->PlainText(), "better");
}

}  // namespace
}  // namespace wm
