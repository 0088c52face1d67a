/*
 * Takes a finished bike design through the presentation, the reviews, the choice of batch size,
 * the sale and its close. Most steps come as a pair: one method opens a box and raises a flag, the
 * other lowers the flag, closes the box and starts the next step, often after a short delay. Saved
 * progress picks the branches, so an early player meets secretary messages where a later one goes
 * straight on. Delays and running reviews share one pool of routines, and the fast review cancels
 * that whole pool, so the order in which waits are started matters.
 */
#include "office/hub/UIManager.h"

#include <functional>

#include "core/effects/vfxController.h"
#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "management/calendar/Expences.h"
#include "management/dreams/DreamsManager.h"
#include "office/hub/OfficeManners.h"
#include "office/hub/ReviewCardPlaces.h"
#include "office/secretary/Dialogues.h"
#include "platform/formats/Numbers.h"
#include "platform/services/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "rewards/boxes/RewardsTimer.h"
#include "rewards/offers/OffersManager.h"
#include "rewards/services/GameServices.h"
#include "rewards/services/RateTheGame.h"
#include "sales/batch/SliderCopies.h"
#include "sales/rating/RatingSystem.h"
#include "sales/run/MarketingManager.h"

namespace wm {

using namespace office;

namespace {

// CloseLaterSale compares both with the lap counter after raising it, so closing the sale that
// takes the counter from 2 to 3 brings the backpack.
constexpr int lapOfFreeBackpack = 3, lapOfSellingTips = 4;

// One row for each review card. ReviewSlow uses the wait and countUp, while ReviewFastOn ignores
// the wait and calls showAtOnce.
struct ReviewStep {
    float wait;  ///< After the card before it.
    void (RatingSystem::*countUp)();
    void (RatingSystem::*showAtOnce)();
};

// Rows must stay in the order of feedBacks and reviewCardPlaces, because one index is used for all
// three. The waits add up, so the cards start to move at 0.5, 4.5, 8.5, 12.5 and 15.5 seconds. The
// last row has a single method for both speeds.
constexpr ReviewStep reviewSteps[UIManager::reviewCardCount] = {
    {0.5f, &RatingSystem::BeforeReview1, &RatingSystem::Review1},
    {4, &RatingSystem::BeforeReview2, &RatingSystem::Review2},
    {4, &RatingSystem::BeforeReview3, &RatingSystem::Review3},
    {4, &RatingSystem::BeforeReview4, &RatingSystem::Review4},
    {3, &RatingSystem::AverageValue, &RatingSystem::AverageValue},
};

// A band reaches from its own threshold up to that of the row before it.
struct FortuneBand {
    float from;
    void (*award)();
};

// Must run from the highest threshold to the lowest, since ReportFortune stops at the first match.
// With 300,000,000 coins the first two rows fail and Award250M is called; below 10,000,000 nothing
// is awarded.
constexpr FortuneBand fortuneBands[] = {
    {1'000'000'000, &GameServices::Award1B},
    {500'000'000, &GameServices::Award500M},
    {250'000'000, &GameServices::Award250M},
    {100'000'000, &GameServices::Award100M},
    {50'000'000, &GameServices::Award50M},
    {10'000'000, &GameServices::Award10M},
};

/// Sends the coins to the leaderboard and unlocks the achievement of their band.
void ReportFortune() {
    const float coins = Record().coinsCost;
    GameServices::SubmitScoreToLeaderboard(FloorToInt(coins));
    for (const FortuneBand& band : fortuneBands) {
        if (coins >= band.from) return band.award();
    }
}

void CloseSecretaryBox() {
    Play({Sound::MessageOff});
    Dialogues::Instance->SecretaryMessageBoxOff();
}

}  // namespace

// Raises the flag at once but speaks only after the delay, so an answer given in between can lower
// the flag and keep the message from appearing. The key is held as a bare pointer until then, so
// pass a string literal or something that lives as long.
void UIManager::SayLater(float seconds, bool UIManager::*waiting, const char* key) {
    this->*waiting = true;
    After(seconds, [this, waiting, key] {
        // A tap on another message may have answered this one already; nothing could close the box then.
        if (this->*waiting) Dialogues::Instance->Say(key);
    });
}

// The end of a design.

void UIManager::LeaveWorkshop() {
    StopRoutine(coveringOffice_);
    mainMenuCanvas->Show();
    frameSetUp_Panel->Hide();
    Expences::Instance->fansTimer = true;
    After(0.3f, [this] {
        staticUiCanvas->Show();
        AfterCloseCreatBike();
        SparksAnimOn();
        Game::Instance->UpdateUI();
        mainMenuScroll->GoToPanel(0);
    });
    StockTickerOnOff();
}

// Before level 2 the design goes straight on to the reviews. From level 2 on it becomes a
// prototype first, and the design rating is shown with the timer.
void UIManager::CloseCreatBikeMenu() {
    const SaveData& record = Record();
    LeaveWorkshop();
    if (!record.isLevel2) return MessageBeforReviewOn();

    isPrototyping = true;
    if (!record.isPrototypeTut && record.isBankTut) Dialogues::Instance->PrototypeOn();
    if (record.currentLap == lapOfSellingTips) After(3, [] { Dialogues::Instance->MessageMarketNewsTipsOn(); });
    After(0.5f, [this] {
        creatTimer->Show();
        // Read when the delay ends, not when the menu closes, so it shows the rating saved by
        // then.
        const int rating = Record().prototypeDesignRating;
        designRatingText->SetText(std::to_string(rating));
        // The cast keeps the division in floating point: a rating of 72 fills 0.72 of the bar,
        // where integer division would give 0.
        designRatingFillImg->SetFill(static_cast<float>(rating) / 100);
    });
    earningPanel_Btn->SetUsable(false);
    loan_Btn->SetUsable(true);
}

// Selling the same bike again skips the presentation and the reviews and goes directly to the
// question of batch size. The flag is raised together with the message here, so no check is needed
// when the delay ends.
void UIManager::CloseCreatBikeMenuAndSellAgain() {
    LeaveWorkshop();
    Dialogues::Instance->MarketNewsOn();
    earningPanel_Btn->SetUsable(false);
    loan_Btn->SetUsable(true);
    After(1.5f, [this] {
        isSecretaryCopiesAmount = true;
        Dialogues::Instance->Say("Secretary_CopiesAmount");
    });
}

// The presentation.

void UIManager::MessageBeforPrezentacionOn() {
    Play({Sound::NewsNotification});
    // The handlers are set on each opening, replacing those of the last one, so a tap runs one
    // handler only.
    prezentationApplyBtn->onTap.Replace([this] { MessageBeforPrezentacionOff(); });
    prezentationExitBtn->onTap.Replace([this] { MessageBeforPrezentacionOnlyOff(); });
    hides_.Show(*messageBoxPrezentacion);
    ScaleIn(*messageBoxPrezentacion);
    prezentationText->SetText(Phrase("Secretary_Prezentacion"));
    isSecretaryPrezentation = true;
    Dialogues::Instance->CatchTaps();
}

// Returns whether the box was still open. The box takes half a second to shrink, and a second tap
// on either button in that time gets false and starts nothing, so the reviews cannot be begun
// twice.
bool UIManager::ClosePresentationBox() {
    if (!isSecretaryPrezentation) return false;
    Play({Sound::MessageOff});
    ScaleOut(*messageBoxPrezentacion);
    hides_.HideAfter(0.5f, *messageBoxPrezentacion);
    isSecretaryPrezentation = false;
    return true;
}

// Accepting plays the show, which leads to the reviews by itself when it ends.
void UIManager::MessageBeforPrezentacionOff() {
    if (ClosePresentationBox()) StartRoutine(Prezentacion());
}

// Declining leads to the same reviews without the show.
void UIManager::MessageBeforPrezentacionOnlyOff() {
    if (ClosePresentationBox()) MessageBeforReviewOn();
}

Routine UIManager::Prezentacion() {
    // Hides the box now instead of waiting for its half second of shrinking, so it does not lie
    // over the stage.
    messageBoxPrezentacion->Hide();
    prezentacionPanel->Show();
    co_await Seconds(8);
    prezentacionPanel->Hide();
    MessageBeforReviewOn();
}

// The reviews.

void UIManager::MessageBeforReviewOn() {
    // Until the bank tutorial is done the secretary announces the reviews, and they wait for her
    // message to be answered. After that they start at once through the same closing method.
    if (!Record().isBankTut) return SayLater(1, &UIManager::isSecretaryReview, "Secretary_AfterReview");
    MessageBeforReviewOff();
    Game::Instance->UpdateUI();
}

// Starts the reviews, whether called by an answer to the secretary or directly by
// MessageBeforReviewOn.
void UIManager::MessageBeforReviewOff() {
    ReviewOn();
    CloseSecretaryBox();
    isSecretaryReview = false;
    // Starts before the panel is visible, but the first card waits 0.5 seconds and the panel
    // appears after 0.3, so no card moves unseen.
    StartRoutine(ReviewSlow());
    // The new fans are added before the save below so that the save includes them.
    Record().fans += static_cast<float>(Rng().Range(75, 123));
    Game::Instance->OnSaveGame();
}

void UIManager::ReviewOn() {
    After(0.3f, [this] {
        review_Panel->Show();
        fastReview_Btn->SetUsable(true);
    });
    SparksAnimOff();
}

// Both review speeds move cards through here. The card comes to rest exactly on place.revealed,
// which ReviewFastOn relies on to tell which cards are done.
void UIManager::RevealReviewCard(std::size_t card) {
    const ReviewCardPlace& place = reviewCardPlaces[card];
    feedBacks[card]->MoveXTo(place.revealed, place.seconds).With(Ease::InOutBack);
}

// Reveals the cards one by one, each wait counted from the card before. It can be cut off at any
// wait by Update, and ReviewFastOn then completes the rest.
Routine UIManager::ReviewSlow() {
    for (std::size_t card = 0; card < feedBacks.size(); ++card) {
        co_await Seconds(reviewSteps[card].wait);
        // The last card, which carries the average, gets a sound of its own.
        Play({card + 1 < feedBacks.size() ? Sound::SpeedupAction : Sound::MessageOff});
        RevealReviewCard(card);
        std::invoke(reviewSteps[card].countUp, *RatingSystem::Instance);
    }
}

// Only raises a flag for the next Update to act on. Disabling the button keeps further taps from
// asking again.
void UIManager::StartReviewFast() {
    isReviewFast = true;
    fastReview_Btn->SetUsable(false);
}

void UIManager::Update(float) {
    if (!isReviewFast) return;
    // Ends ReviewSlow along with every other pending wait of this object. It has to come before
    // the After below, or it would cancel the fast review too.
    StopAllRoutines();
    RatingSystem& rating = *RatingSystem::Instance;
    rating.review1 = rating.review2 = rating.review3 = rating.review4 = false;
    After(0.3f, [this] { ReviewFastOn(); });
    isReviewFast = false;
}

void UIManager::ReviewFastOn() {
    for (std::size_t card = 0; card < feedBacks.size(); ++card) {
        // A card resting on its revealed x has been dealt with by ReviewSlow and is skipped. One
        // that is still sliding or has not started gets its figure at once and is sent to its
        // place.
        if (feedBacks[card]->Position().x == reviewCardPlaces[card].revealed) continue;
        std::invoke(reviewSteps[card].showAtOnce, *RatingSystem::Instance);
        RevealReviewCard(card);
    }
}

// Sends the cards back to their starting side, ready for the next review, and then asks for the
// batch size. The question comes at 0.5 seconds, after the panel has gone at 0.3.
void UIManager::MessageBeforCopiesAmountOn() {
    for (std::size_t card = 0; card < feedBacks.size(); ++card) {
        feedBacks[card]->MoveXTo(reviewCardPlaces[card].away, 0.1f).With(Ease::InOutBack);
    }
    // The fast review would cancel the waits below.
    fastReview_Btn->SetUsable(false);
    ReviewOff();
    SayLater(0.5f, &UIManager::isSecretaryCopiesAmount, "Secretary_CopiesAmount");
}

void UIManager::ReviewOff() {
    SoundLeaving();
    // The sparks stay off while a sale is running.
    if (!MarketingManager::Instance->isSelling) After(0.3f, [this] { SparksAnimOn(); });
    After(0.3f, [this] { review_Panel->Hide(); });
}

// The batch.

void UIManager::MessageBeforCopiesAmountOff() {
    CloseSecretaryBox();
    isSecretaryCopiesAmount = false;
    OpenSliderCopies();
}

void UIManager::OpenSliderCopies() {
    MuffleMusic();
    Play({Sound::OkButton});
    After(0.3f, [this] { CopiesOn(); });
}

// Opens the batch panel and sets it up for the player's level and staff.
void UIManager::CopiesOn() {
    const SaveData& record = Record();
    isSliderCopiesOn = true;
    creatBikeCopies_Panel->Show();
    Expences::Instance->isTimerAllowed = false;
    SparksAnimOff();
    // Comes before the slider is set up and before the level is tested below. The record is held
    // by reference, so those tests see the level as this call leaves it.
    ReachLevel2();
    SliderCopies::Instance->UpdateLevels();
    SliderCopies::Instance->StartSliderValue();
    if (record.isLevel1 && !record.isLevel2) ShowStaffNotice();
    if (record.isLevel2 && record.employeeQuantity > 1) LightMassProductionLine();
    // Two apply buttons share the job, and the opposite conditions make sure that exactly one is
    // visible.
    sliderCopiesApplyBtn->SetVisible(record.isLevel2);
    sliderCopiesApplyBtn2->SetVisible(!record.isLevel2);
    Game::Instance->OnSaveGame();
}

void UIManager::ShowStaffNotice() {
    SliderCopies& slider = *SliderCopies::Instance;
    Play({Sound::NewsNotification});
    slider.messageBoxMoreEmployees_1->Show();
    ScaleIn(*slider.messageBoxMoreEmployees_1, 0.3f);
    slider.messageBoxMoreEmployees_txt->SetText(Phrase("SliderCopiesMesage_UpTo_100"));
}

void UIManager::LightMassProductionLine() {
    constexpr Color reached = Rgb(0x00FFFC);
    discriptionLineLevel2->SetColor(reached);
    discriptionLineLevel2_txt->SetColor(reached);
}

// Confirms the batch and decides what follows. With both levels reached and at least two employees
// the bikes are produced first and the sale is started later; with one employee the sale begins
// immediately.
void UIManager::CloseSliderCopies() {
    const SaveData& record = Record();
    RestoreMusic();
    Play({Sound::ButtonClick, Sound::OkButton});
    isSliderCopiesOn = false;
    SliderCopies::Instance->isCopiesMessage = false;

    if (record.isLevel1 && record.isLevel2 && record.employeeQuantity > 1) {
        isProducing = true;
        Dialogues::Instance->MessageMassProductionOn();
        After(0.3f, [this] {
            SparksAnimOn();
            loan_Btn->SetUsable(false);
        });
    } else {
        SellingOff2();
    }
    // The text is filled after the delay, so it shows the marketing money as it stands once the
    // sale has been set up.
    After(0.3f, [] {
        MarketingManager& sale = *MarketingManager::Instance;
        sale.mainCoinsText->SetText(Grouped(sale.moneyLeftForMarketing));
    });
    creatBikeCopies_Panel->Hide();
    StockTickerOnOff();
}

// Selling.

void UIManager::StartSalesRun() {
    // A contract decides how the bikes are sold, both for a sale begun at once and for one that
    // follows production.
    if (Record().isContractOn) {
        MarketingManager::Instance->SellingWithContract();
    } else {
        MarketingManager::Instance->SellingWithoutMarketing();
    }
}

// Used when there is no production to wait for. Marketing is offered only when no contract is on.
void UIManager::SellingOff2() {
    StartSalesRun();
    if (!Record().isContractOn) Dialogues::Instance->MessageBeforAddMarketingOn();
    SparksAnimOff();
    StoresAnimOn();
}

void UIManager::MessageBeforSellingOn() {
    isProducing = false;
    Dialogues::Instance->Say(Record().isContractOn ? "Secretary_StartClosingContract" : "Secretary_StartSeling");
    After(0.7f, [this] { messageBoxStartSelling->Show(); });
    DreamsManager::Instance->SliderPriceSetup();
}

void UIManager::MessageBeforSellingOff() {
    // A second tap within the 0.3 seconds finds the first start still pending and is dropped, so
    // one batch is not sold twice.
    if (IsRunning(startingSale_)) return;
    Play({Sound::ButtonClick});
    startingSale_ = After(0.3f, [this] { SellingOff(); });
}

void UIManager::SellingOff() {
    CloseSecretaryBox();
    messageBoxStartSelling->Hide();
    productionAnim->Hide();
    // Together with the delay in MessageBeforSellingOff, the sale starts about 0.6 seconds after
    // the tap.
    After(0.3f, [this] { StartSalesRun(); });
    SparksAnimOff();
    StoresAnimOn();
}

// The close of a sale.

void UIManager::MessageBeforSellingCloseOn() {
    Play({Sound::NewsNotification});
    CallLater("StoreOff", 0.5f, [this] { StoreOff(); });
    dreamPanel->Show();
    DreamsManager::Instance->SliderPriceSetup();
    // FinishFirstSale sets isLevel1, so the pages of the secretary appear until they have once
    // been read to the end.
    if (Record().isLevel1) {
        CloseLaterSale();
    } else {
        CloseFirstSale();
    }
    rewardsTimer->RestartCountdown();
}

void UIManager::StoreOff() {
    StoresAnimOff();
    SparksAnimOn();
}

void UIManager::CloseLaterSale() {
    // The lap is raised first and saved straight away; the tests below use the new value.
    const int lap = ++Record().currentLap;
    Game::Instance->OnSaveGame();
    if (lap == lapOfSellingTips) After(0.5f, [] { Dialogues::Instance->MessageSellingTipsOn(); });
    mainMenuScroll->SetScrollable(true);
    if (lap == lapOfFreeBackpack) {
        After(0.5f, [] {
            OffersManager::Instance->AcivateFreeBackpackBtn();
            OffersManager::Instance->SpeenNewGoldCardAfter24Hour();
        });
    }
    StoreOff();
    AllButtonsInterectableOn();
    After(25, [] { RateTheGame::Instance->ShowRatingPanel(); });
    ReportFortune();
}

// The first close locks the office buttons and lets the secretary explain. They are released by
// FinishFirstSale or, if the dream tutorial is still to come, by that tutorial.
void UIManager::CloseFirstSale() {
    vfxController::Instance->FxLevel1();
    DreamsManager::Instance->smallFreeDreamLight->Show();
    DreamsManager::Instance->smallFreeDream->SetUsable(true);
    AllButtonsInterectableOff();
    After(5, [this] {
        Dialogues::Instance->Say("Secretary_SellingClose_1");
        isSecretarySellingClose = true;
        // Holds the number of the page on screen, and 0 when none is.
        messageTextIndex = 1;
    });
}

// Each tap turns one page: on page 1 it shows 2, on page 2 it shows 3, and on page 3 it ends the
// sale. At 0 only the sound is played.
void UIManager::MessageBeforSellingCloseOff() {
    constexpr int lastPage = 3;
    Play({Sound::MessageOff});
    if (messageTextIndex == lastPage) {
        FinishFirstSale();
    } else if (messageTextIndex >= 1 && messageTextIndex < lastPage) {
        Dialogues::Instance->SetMainText("Secretary_SellingClose_" + std::to_string(++messageTextIndex));
    }
}

void UIManager::FinishFirstSale() {
    SaveData& record = Record();
    CloseSecretaryBox();
    isSecretarySellingClose = false;
    messageTextIndex = 0;
    // Set before the save, so that the next sale closes through CloseLaterSale even after a
    // restart.
    record.isLevel1 = true;
    ++record.currentLap;
    Game::Instance->OnSaveGame();
    // The dream tutorial is what unlocks the office; if it has been done already, nothing else would.
    if (record.isSmallFirstDreamTut) {
        AllButtonsInterectableOn();
    } else {
        shadowMask_img->Show();
        handClickDreamTut_img->Show();
    }
    StoreOff();
    ReportFortune();
    DreamsManager::Instance->SliderPriceSetup();
}

}  // namespace wm
