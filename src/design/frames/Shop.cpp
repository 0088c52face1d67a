/*
 * Handles taking, buying and choosing a frame shape. BuyFrame records ownership, then has the
 * carousel redraw from those flags and saves. OnShopItemBtnClicked accepts an owned shape, stores
 * it both in currentShape and in the record, and moves the workshop on to the frame types.
 */
#include "design/frames/Shop.h"

#include "core/money/Game.h"
#include "core/record/SaveDataFamilies.h"
#include "core/sound/SoundManager.h"
#include "design/frames/FramePlayButtonsManager.h"
#include "design/workshop/Celebration.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "office/secretary/Dialogues.h"
#include "platform/scene/Node.h"

namespace wm {

void Shop::Start() { pointArrowBuy->SetVisible(!Record().isFramePurchased0); }

void Shop::BuyFrame(int frameIndex) {
    if (frameIndex == 0) {
        TakeFreeShape();
    } else if (family::isFramePurchased.Has(frameIndex) && !family::isFramePurchased[frameIndex]) {
        Purchase(frameIndex);
    }
    FramePlayButtonsManager::Instance->NextButtonImageChanger();
    Game::Instance->OnSaveGame();
}

void Shop::TakeFreeShape() {
    SoundManager::PlaySound(Sound::OkButton);
    Record().isFramePurchased0 = true;
    pointArrowBuy->Hide();
    pointArrowNext->Show();
    OpenCloseNewBikePanel::Instance->WellDoneOnOff();
}

void Shop::Purchase(int shape) {
    FramePlayButtonsManager& carousel = *FramePlayButtonsManager::Instance;
    // Points of an earlier purchase may still be counting down. With 120 points, buying shape 2
    // for 100 and then shape 1 at once must be judged on 20 points, not 120.
    carousel.SettleRating();
    const ShapePrice price = shapePrices[shape];
    const float coins = static_cast<float>(price.coins);
    if (!Game::Instance->HasEnoughCoins(coins) || Record().prototypeDesignRating < price.rating) {
        return MessageNoMoneyOn(price.coins, price.rating);
    }
    SoundManager::PlaySound(Sound::OkButton);
    family::isFramePurchased[shape] = true;
    Game::Instance->UseCostCoins(coins);
    carousel.SpendRating(price.rating);
    CelebrateWithStars(shape);
}

void Shop::MessageNoMoneyOn(int price, int /*emplQualification*/) {
    // The refusal has two possible causes. Once the coins pass this check, the rating is what
    // falls short.
    if (Game::Instance->CheckFunds(static_cast<float>(price))) Dialogues::Instance->MessageNoEmployeeRatingOn();
}

void Shop::OnShopItemBtnClicked(int Index) {
    if (!family::isFramePurchased.Has(Index)) return;
    // A locked shape only makes a sound; the earlier choice stays.
    if (!family::isFramePurchased[Index]) return SoundManager::PlaySound(Sound::LockedBtn);
    currentShape = Index;
    pointArrowNext->Hide();
    Record().frameIndex = Index;
    OpenCloseNewBikePanel::Instance->FrameScrollToFrameType();
}

}  // namespace wm
