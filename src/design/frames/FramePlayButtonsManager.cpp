/*
 * Keeps the marks of the frame carousel, its play button and the rating label in step with the
 * record. NextButtonImageChanger redraws the pages and aims the button at the current one; Shop
 * calls it after handling a purchase. Spending points animates the label first and changes the
 * record through the count-down's entry.
 */
#include "design/frames/FramePlayButtonsManager.h"

#include "core/record/SaveDataFamilies.h"
#include "design/frames/Shop.h"
#include "platform/formats/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace wm {

void FramePlayButtonsManager::OnShown() {
    ShowRating();
    NextButtonImageChanger();
}

void FramePlayButtonsManager::Start() { StartRoutine(Nod()); }

/// Shows that there is more to swipe to.
Routine FramePlayButtonsManager::Nod() {
    for (int page : {1, 0}) {
        co_await Seconds(0.5f);
        carousel->GoToPanel(page);
    }
}

void FramePlayButtonsManager::NextButtonImageChanger() {
    UpdatePagination();
    NextButtonListener(carousel->Page());
    // The page is read when the delay ends, so the lock or arrow suits the page in view by then.
    After(0.3f, [this] { MarkPlayButton(family::isFramePurchased[carousel->Page()]); });
}

void FramePlayButtonsManager::UpdatePagination() {
    for (int shape = 0; shape < shapeCount; ++shape) MarkPage(shape, family::isFramePurchased[shape]);
}

void FramePlayButtonsManager::MarkPage(int index, bool owned) {
    pagination.at(index)->SetPicture(owned ? "design/unlocked" : "icons/lock");
    purchasedText.at(index)->SetVisible(owned);
    for (const auto* labels : {&priceText, &ratingText, &buyText}) labels->at(index)->SetVisible(!owned);
}

void FramePlayButtonsManager::NextButtonListener(int index) {
    // Without the clearing, one tap would also act on the pages seen earlier.
    playButton->onTap.Clear();
    playButton->onTap.Add([index] { Shop::Instance->OnShopItemBtnClicked(index); });
}

void FramePlayButtonsManager::MarkPlayButton(bool owned) {
    playLock->SetVisible(!owned);
    playArrow->SetVisible(owned);
}

void FramePlayButtonsManager::SpendRating(int ratingIndex) {
    ratingMinus_.Start({.seconds = 4,
        .isShown = false,
        .draw = [this, ratingIndex](float progress) { ShowRating(progress * static_cast<float>(ratingIndex)); },
        .entries = [ratingIndex](SaveData& record) { record.prototypeDesignRating -= ratingIndex; },
        .then = [this] { ShowRating(); }});
}

void FramePlayButtonsManager::ShowRating(float lessBy) {
    // Rounds down while counting: 100 points less half of a 35-point price is 82.5, shown as 82.
    employeeRatingText->SetText(std::to_string(FloorToInt(Record().prototypeDesignRating - double{lessBy})));
}

}  // namespace wm
