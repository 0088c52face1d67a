/*
 * Drives the prize wheel from opening through spin and claim to the granting of the prize. A paid
 * spin goes straight to Spin, while a free one waits for RewardedAds to call SpinAdsStart. Spin
 * fixes the prize at once and stores it in the preferences; the animation and the claim panel
 * merely present it. The prize then reaches Grant by a claim, by SettlePrize when the wheel
 * closes, the scene ends or a free spin begins, or by Start after an interrupted run. Grant clears
 * both the prize and its stored key, so that it is not paid again.
 */
#include "rewards/wheel/SpinActivator.h"

#include "core/effects/vfxController.h"
#include "core/money/Game.h"
#include "core/record/SaveDataFamilies.h"
#include "core/sound/SoundManager.h"
#include "management/dreams/DreamRules.h"
#include "office/buildings/Premises.h"
#include "office/hub/UIManager.h"
#include "office/secretary/Dialogues.h"
#include "platform/formats/Numbers.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PrizeWheel.h"
#include "rewards/boxes/Technology.h"
#include "rewards/screens/BoxViews.h"
#include "rewards/videos/RewardedAds.h"

namespace wm {
namespace {

constexpr float openScale = 1.3f;
constexpr float buttonsApart = 500;
constexpr float lowCoins = 1'000'000;

// These index valueTextures, so their order must match the constructor's list.
enum ValuePicture { oneMillion, twoMillion, oneHundred, twoHundred, blank };

}  // namespace

// The four series are built in the order their prizes are given out, because FaceOf uses the place
// from NextOfSeries as an index; dream 1 thus sits at index 0.
SpinActivator::SpinActivator()
    : valueTextures{{"icons/coins-medium", "+1,000,000"}, {"icons/coins-large", "+2,000,000"},
          {"rewards/hearts-few", "+100"}, {"rewards/hearts-many", "+200"}, {"rewards/flat-tyre", "Wheel_Nothing"}} {
    for (int place = 0; place < std::ssize(buildings); ++place) {
        factoryTextures.push_back(Technology{Technology::Building, place}.Face());
    }
    for (int part = 0; part < wheel::partCount; ++part) {
        partsTextures.push_back(AccessoryFace(wheel::GroupOfPart(part), wheel::ItemOfPart(part)));
    }
    for (int dream = 1; dream <= wheel::dreamCount; ++dream) {
        dreamsTextures.push_back({dreams::PictureOf(dreams::Small(dream)), dreams::NameKey(dreams::Small(dream))});
    }
    for (int shape = 1; shape <= wheel::shapeCount; ++shape) {
        frameTextures.push_back(Technology{Technology::Shape, shape}.Face());
    }
}

void SpinActivator::Start() {
    isWhatchAds = isColected = false;
    spinButtonPay->onTap.Replace([this] { SpinPayStart(); });
    spinButtonFree->onTap.Replace([this] { WhatchAds(); });
    ShowPrice();
    // The game ended, without warning, between a spin and its claim.
    if (!Prefs().Holds<int>(prizeKey)) return;
    // The key is deleted before the grant, and a stored number outside the wheel's pieces is
    // dropped.
    const int prize = Prefs().GetInt(prizeKey);
    Prefs().DeleteKey(prizeKey);
    if (prize >= 0 && prize < wheel::pieceCount) Grant(prize);
}

void SpinActivator::OnSceneEnding() { SettlePrize(); }

void SpinActivator::SpinWheelOn() {
    // The exchange tests and sets in one step, so a call while the wheel is open changes nothing.
    if (std::exchange(isOpen_, true)) return;
    SoundManager::PlaySound(Sound::ButtonClick);
    // A close less than 0.7 seconds ago still has a hide pending, which would take the reopened
    // panel away.
    CancelCalls("hide");
    panel->Show();
    backdrop->FadeTo(1, 0.3f);
    wheelStand->ScaleTo(openScale, 0.5f).With(Ease::InOutBack);
    ScaleButtons(1, 0.5f);
    spinButtonPay->MoveXTo(-buttonsApart, 1).Delay(0.5f);
    spinButtonFree->MoveXTo(buttonsApart, 1).Delay(0.5f);
    ShowPrice();
}

void SpinActivator::SpinWheelOff() {
    isOpen_ = isWhatchAds = false;
    SoundManager::PlaySound(Sound::MessageOff);
    for (Button* button : {&*spinButtonPay, &*spinButtonFree}) {
        button->CancelTweens();
        button->MoveXTo(0, 0.2f);
    }
    backdrop->FadeTo(0, 0.5f);
    wheelStand->ScaleTo(0, 0.5f);
    CancelCalls("hide");
    CallLater("hide", 0.7f, [this] { panel->Hide(); });
    SettlePrize();
}

int SpinActivator::PriceForPayBtn() { return result = wheel::PaidSpinPrice(Record().spinnerWeelTimes); }

std::string SpinActivator::FormatNumber(float value) { return Compact(value, 2); }

void SpinActivator::ShowPrice() {
    spinButtonPayText->SetText("$ " + FormatNumber(static_cast<float>(PriceForPayBtn())));
}

void SpinActivator::ScaleButtons(float scale, float seconds) {
    spinButtonPay->ScaleTo(scale, seconds).With(Ease::InOutBack);
    spinButtonFree->ScaleTo(scale, seconds).With(Ease::InOutBack);
}

void SpinActivator::SpinPayStart() {
    // A drawn prize blocks new spins until it is granted, and a closed wheel takes no taps.
    if (prize_ || !isOpen_) return;
    SoundManager::PlaySound(Sound::ButtonClick);
    // The price is taken before the counter rises: with the counter at 0 this spin costs 500,000
    // and the next 750,000.
    const auto price = static_cast<float>(PriceForPayBtn());
    if (!Game::Instance->CheckFunds(price)) return;
    ++Record().spinnerWeelTimes;
    Spin();
    Game::Instance->UseCostCoins(price);
}

void SpinActivator::WhatchAds() {
    if (prize_ || !isOpen_) return;
    SoundManager::PlaySound(Sound::ButtonClick);
    isWhatchAds = true;
    RewardedAds::Instance->PlayRewardedVideoAdWithDelay();
}

void SpinActivator::SpinAdsStart() {
    isWhatchAds = false;
    // A paid spin may have slipped in just before the video began.
    SettlePrize();
    wheelWidget->onSpinStart = [] { SoundManager::PlaySound(Sound::ButtonClick); };
    Spin();
}

void SpinActivator::Spin() {
    ScaleButtons(0, 0.2f);
    isColected = false;
    // The one-second wait is kept in prizeWait_ so that SettlePrize can stop the panel from
    // appearing for a prize already granted.
    wheelWidget->onSpinEnd = [this](int index) { prizeWait_ = After(1, [this, index] { ShowPrize(index); }); };
    wheelWidget->Spin();
    // The winner is known as soon as the spin starts, so closing the wheel mid-turn can still pay
    // it.
    prize_ = wheelWidget->Winner();
    // Written before the price is saved, so that an end of the game without warning still grants what the spin has
    // won.
    Prefs().SetInt(prizeKey, *prize_);
    Prefs().Save();
}

void SpinActivator::ShowPrize(int index) {
    SoundManager::PlaySound(Sound::NewsNotification);
    const CardFace& face = FaceOf(index);
    claimPicture->SetPicture(face.itemIcon);
    WriteCardText(*claimName, face.itemName);
    claimGroup->SetVisible(!face.group.empty());
    if (!face.group.empty()) claimGroup->SetText(Phrase(face.group));
    ClaimButtonSetup(index);
    // A shrink left from an earlier claim would otherwise work against the pop-in below.
    claimRewardPanel->CancelTweens();
    claimRewardPanel->Show();
    claimRewardPanel->ScaleTo(1, 0.5f).With(Ease::InOutBack);
}

// A series with nothing left shows the blank face, in step with Grant, which then has no item to
// give.
const CardFace& SpinActivator::FaceOf(int index) const {
    const auto nextOf = [&](const std::vector<CardFace>& series) -> const CardFace& {
        const std::optional<int> place = wheel::NextOfSeries(index);
        return place ? series.at(*place) : valueTextures.at(blank);
    };
    switch (index) {
        case wheel::nextBuilding: return nextOf(factoryTextures);
        case wheel::nextPart:
        case wheel::nextPartAgain: return nextOf(partsTextures);
        case wheel::nextDream: return nextOf(dreamsTextures);
        case wheel::nextShape: return nextOf(frameTextures);
        case wheel::someCoins: return valueTextures.at(oneMillion);
        case wheel::manyCoins: return valueTextures.at(twoMillion);
        case wheel::someHearts: return valueTextures.at(oneHundred);
        case wheel::manyHearts: return valueTextures.at(twoHundred);
        default: return valueTextures.at(blank);
    }
}

void SpinActivator::ClaimButtonSetup(int index) {
    // The old handler is cleared first, or one tap would also claim an earlier index.
    claimRewardButton->onTap.Clear();
    if (index >= 0 && index < wheel::pieceCount) claimRewardButton->onTap.Add([this, index] { Claim(index); });
}

void SpinActivator::Claim(int index) {
    // Grant sets this flag, so a second tap while the panel is still closing pays nothing.
    if (isColected) return;
    // This call schedules the closing for 0.3 seconds later; by then Grant has emptied prize_ and
    // the spin buttons may return.
    ClaimRewardPaneloff();
    Grant(index);
}

/// Grants a prize that is drawn but not claimed, and leaves the wheel ready to spin.
void SpinActivator::SettlePrize() {
    if (!prize_) return;
    wheelWidget->Halt();
    StopRoutine(prizeWait_);
    HideClaimPanel();
    Grant(*prize_);
}

void SpinActivator::Grant(int index) {
    isColected = true;
    prize_.reset();
    Prefs().DeleteKey(prizeKey);
    // The balance is read when the delay ends, so coins added meanwhile count: 1,000,000 or more
    // by then raises no alert.
    After(index == wheel::nextBuilding ? 5 : 1, [] {
        if (Record().coinsCost >= lowCoins) return;
        Dialogues::Instance->MessageMinimumNoMoneyHeartsOn("Secretary_MinimumMoneyAlert");
    });
    // The empty piece ends here, without a save or the confetti effect.
    if (index == wheel::nothing) return SoundManager::PlaySound(Sound::Confetti);

    Game& game = *Game::Instance;
    if (wheel::CoinsOf(index) > 0) game.RewardCoins(wheel::CoinsOf(index));
    if (wheel::HeartsOf(index) > 0) game.RewardHearts(wheel::HeartsOf(index));
    if (index == wheel::nextDream) ++Record().smallDreamAmount;
    // With the series complete there is no place and no item, but the save and the confetti below
    // still happen.
    if (const std::optional<int> place = wheel::NextOfSeries(index)) {
        switch (index) {
            case wheel::nextBuilding: GrantBuilding(*place); break;
            // Places count from 0 and shapes from 1: place 2 is shape 3.
            case wheel::nextShape: Technology{Technology::Shape, *place + 1}.Acquire(); break;
            case wheel::nextDream:
                family::isSmallDream[*place + 1] = true;
                game.RewardHearts(wheel::HeartsOfDream(*place + 1));
                break;
            default: GrantAccessory(wheel::GroupOfPart(*place), wheel::ItemOfPart(*place));
        }
    }
    game.OnSaveGame();
    vfxController::Instance->FxConfetti();
    if (index == wheel::nextBuilding) UIManager::Instance->SparksAnimOn();
}

void SpinActivator::GrantBuilding(int number) {
    const Building& building = buildings.at(number);
    MoveInto(building);
    if (number == 0) {
        SoundManager::PlaySound(Sound::OkButton);
        SoundManager::PlaySound(Sound::MegafactoryOn);
    }
    // The level is copied into the call, which runs a second later; the exchange lets the effect
    // play once per level.
    After(1, [level = building.level] {
        if (!std::exchange(family::isLevelVfx[level], true)) vfxController::Instance->FxLevel(level);
    });
}

void SpinActivator::ClaimRewardPaneloff() {
    isWhatchAds = false;
    After(0.3f, [this] {
        SoundManager::PlaySound(Sound::MessageOff);
        SoundManager::PlaySound(Sound::OkButton);
        HideClaimPanel();
        // While a prize is drawn the buttons stay shrunk, as Spin left them.
        if (!prize_) ScaleButtons(1, 0.5f);
        ShowPrice();
    });
}

void SpinActivator::HideClaimPanel() {
    claimRewardPanel->ScaleTo(0, 0.5f).Then([this] { claimRewardPanel->Hide(); });
}

}  // namespace wm
