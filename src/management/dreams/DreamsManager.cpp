/*
 * Runs the drawer of dreams and the card that offers one of them. DataOnOff opens and closes the
 * drawer; a tap on a dream goes to OpenCard, which checks the coins, remembers the dream in
 * openDream_ and ties the buy button to the matching purchase. ExitBigDreamImage forgets the dream
 * again and shrinks the card. The bars and labels are redrawn from the save record when the drawer
 * moves, and the small dreams' bars also when the coins change.
 */
#include "management/dreams/DreamsManager.h"

#include <algorithm>
#include <utility>

#include "core/money/Game.h"
#include "core/record/SaveDataFamilies.h"
#include "core/sound/SoundManager.h"
#include "management/OfficeCover.h"
#include "office/secretary/Dialogues.h"
#include "platform/formats/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace wm {
namespace {

constexpr float slideSeconds = 1.5f;
/// The free dream's bar is full from this many coins.
constexpr float tokenPrice = 5;

// The share of the price already in hand: 150 million coins for a dream of 300 million give 0.5.
// The lower bound on the price keeps the free dream from dividing by 0.
float Nearness(float price) { return Record().coinsCost / std::max(price, tokenPrice); }

std::string HeartsText(int dream) { return "+" + std::to_string(dreams::At(dream).hearts); }

}  // namespace

void DreamsManager::Start() {
    SliderPriceSetup();
    BigDreamUpdate();
    SetFreeDreamTaken(Record().isSmallDream0);
}

// Until the free dream is taken, it alone of the small dreams can be tapped; afterwards it is
// locked and the others open.
void DreamsManager::SetFreeDreamTaken(bool taken) {
    smallFreeDream->SetUsable(!taken);
    smallFreeDreamLight->SetVisible(!taken);
    for (const Ref<Button>& button : smallDreamsBtn) button->SetUsable(taken);
    // The drawer's button is left alone here, because OpenDrawer is what locks it while the free
    // dream waits.
    if (!taken) return;
    drawerButton->SetUsable(true);
    dreamIconHandTut_img2->Hide();
}

void DreamsManager::OnCreated() {
    // If there is no Game yet, nothing is listened to, and the bars are left to Start and
    // OpenDrawer.
    if (Game::Instance) Listen(Game::Instance->onCoinsChanged, [this](float) { SliderPriceSetup(); });
}

void DreamsManager::SliderPriceSetup() {
    int dream = dreams::freeDream;
    // The sliders follow the table from the free dream on: the first takes dream 10, the second
    // dream 11.
    for (const Field<Graphic>& slider : sliderInstanceSmall) slider->SetFill(Nearness(dreams::At(dream++).price));
}

void DreamsManager::BigDreamUpdate() {
    // A negative number means that no big dream is chosen, and its block is hidden.
    const int dream = family::isBigDream.FirstSet();
    smallBigDreamImageBlock->SetVisible(dream >= 0);
    if (dream < 0) return;

    const float cost = dreams::Cost(dream, Record().coinsCost);
    iconSmallBigDreamSprite->SetPicture(dreams::PictureOf(dream));
    smallBigDreamName_txt->SetText(Phrase(dreams::NameKey(dream)));
    smallBigDreamHearts_txt->SetText(HeartsText(dream));
    // For the dream that takes every coin the cost may be less than it asks for, so the label
    // never shows less than its minimum price.
    smallBigDreamMoney_txt->SetText("-" + FormatNumber(std::max(cost, dreams::At(dream).price)));
    sliderInstanceBigDream->SetFill(Nearness(cost));
    // Each redraw adds an action, so the old one has to go first, or one tap would open the card
    // several times.
    smallBigDreamButton->onTap.Clear();
    smallBigDreamButton->onTap.Add([this, dream] { BigDreamButtonClick(dream); });
}

void DreamsManager::DataOnOff() {
    isDataOpen = !isDataOpen;
    SoundManager::PlaySound(isDataOpen ? Sound::Yes : Sound::MenuOut);
    dreamPanel->MoveYTo(isDataOpen ? openY : closedY, slideSeconds).With(Ease::InOutBack);
    arrowUp->SetVisible(isDataOpen);
    arrowDown->SetVisible(!isDataOpen);
    // Has to run before OpenDrawer, which looks at whether the big dream's block is visible.
    BigDreamUpdate();
    if (isDataOpen) {
        OpenDrawer();
    } else {
        CloseDrawer();
    }
    SetOfficeCovered(isDataOpen);
}

void DreamsManager::OpenDrawer() {
    if (Record().isLevel2 && !smallBigDreamImageBlock->IsVisible()) Dialogues::Instance->AfterDreamNotAppears();
    SliderPriceSetup();
    ShowCounts();
    dreamIconHandTut_img1->Hide();
    shadowMask_img->Hide();
    if (!Record().isSmallDream0) {
        dreamIconHandTut_img2->Show();
        // The drawer cannot be closed by its button until the free dream is bought;
        // SetFreeDreamTaken unlocks it.
        drawerButton->SetUsable(false);
        // The first time the drawer offers the free dream, the secretary tells what dreams are for.
        if (!Record().isSmallFirstDreamTut && !std::exchange(hasToldFirstDream_, true)) {
            Dialogues::Instance->ClickDreamTutOn();
        }
    }
}

void DreamsManager::CloseDrawer() {
    // After a purchase the card is already closing and openDream_ is empty, so it is not closed
    // twice.
    if (openDream_) ExitBigDreamImage();
    if (Dialogues::Instance->isSecretaryNoMoney) Dialogues::Instance->MessageMinimumNoMoneyHeartsOff();
}

void DreamsManager::ShowCounts() {
    smallDreamAmount->SetText(std::to_string(Record().smallDreamAmount));
    bigDreamAmount->SetText(std::to_string(Record().bigDreamAmount));
}

void DreamsManager::SmallDreamButtonClick(int buttonType) {
    // The buttons count from 0 within the small dreams, the card uses the common numbering: button
    // 3 opens dream 13.
    OpenCard(dreams::Small(buttonType), [this] { BuySmallDream(); });
}

void DreamsManager::BigDreamButtonClick(int buttonType) {
    OpenCard(buttonType, [this] { BuyBigDream(); });
}

void DreamsManager::OpenCard(int dream, Action buy) {
    SoundManager::PlaySound(Sound::ButtonClick);
    const float coins = Record().coinsCost;
    const bool isFree = dream == dreams::freeDream;
    // Compared with the price and not with Cost, which for the dream that takes everything equals
    // the coins and would let any balance through.
    if (!isFree && coins < dreams::At(dream).price) {
        return Dialogues::Instance->MessageMinimumNoMoneyHeartsOn("Secretary_NoMoney");
    }

    openDream_ = dream;
    bigDreamBuyButton->onTap.Clear();
    bigDreamBuyButton->onTap.Add(std::move(buy));
    iconBigDreamSprite->SetPicture(dreams::PictureOf(dream));
    dreamName_txt->SetText(Phrase(dreams::NameKey(dream)));
    bigDreamHearts_txt->SetText(HeartsText(dream));
    priceCoin_img->SetVisible(!isFree);
    if (isFree) {
        bigDreamMoney_txt->SetText(Phrase("Dream_Free"));
        dreamIconHandTut_img2->Hide();
    } else {
        bigDreamMoney_txt->SetText("-$" + FormatNumber(dreams::Cost(dream, coins)));
    }
    const bool isSmall = dream >= dreams::bigCount;
    smallDreamDescription_txt->SetVisible(isSmall);
    if (isSmall) smallDreamDescription_txt->SetText(Phrase(dreams::At(dream).description));

    // A card closed less than a second ago still has its shrinking and its hiding ahead of it.
    // Both are dropped, or they would take the new card away.
    CancelCalls("HideCard");
    bigDreamImageBlock->CancelTweens();
    bigDreamImageBlock->SetScale(0);
    bigDreamImageBlock->Show();
    bigDreamImageBlock->ScaleTo(1, 0.5f).Delay(0.3f).With(Ease::InOutBack);
}

void DreamsManager::ExitBigDreamImage() {
    SoundManager::PlaySound(Sound::ButtonClick);
    SoundManager::PlaySound(Sound::MessageOff);
    // Cleared before the card has shrunk, so a second tap on the buy button finds no dream and
    // buys nothing.
    openDream_.reset();
    bigDreamImageBlock->ScaleTo(0, 0.3f).Delay(0.3f);
    CancelCalls("HideCard");
    // Leaves time for the delay and the shrinking, 0.6 seconds together. OpenCard cancels this
    // call by its name.
    CallLater("HideCard", 1, [this] { bigDreamImageBlock->Hide(); });
}

std::string DreamsManager::FormatNumber(float num) { return Compact(num, 2); }

}  // namespace wm
