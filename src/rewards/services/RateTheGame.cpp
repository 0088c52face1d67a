/*
 * Decides when to ask for a rating, animates the prompt and answers its buttons.
 */
#include "rewards/services/RateTheGame.h"

#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "platform/scene/Node.h"
#include "platform/services/Configuration.h"
#include "platform/services/Opener.h"
#include "platform/services/Preferences.h"

namespace wm {
namespace {

constexpr const char* neverAgainKey = "NoRateUs";
constexpr int firstLapToAsk = 5;
constexpr int askEvery = 13;

void ClickAndOpen(std::string_view link) {
    SoundManager::PlaySound(Sound::ButtonClick);
    Opener().OpenLink(Config().Text(link));
}

}  // namespace

void RateTheGame::ShowRatingPanel() {
    if (Record().currentLap < firstLapToAsk || Prefs().GetInt(neverAgainKey) == 1) return;
    // The count rises only when the checks above pass. From 0 it asks at once, then again on the
    // 14th and 27th call.
    if ((*loadCount)++ % askEvery == 0) ShowRatePanel();
}

void RateTheGame::ShowRatePanel() {
    // Stops a closing animation that may still be running before the panel is shown again.
    ratePanel->CancelTweens();
    ratePanel->SetScale(0);
    ratePanel->Show();
    ratePanel->ScaleTo(1, 0.3f).Delay(3).With(Ease::InOutBack);
    // Sounds half a second before the panel starts to grow.
    After(2.5f, [] { SoundManager::PlaySound(Sound::NewsNotification); });
}

void RateTheGame::HideRate() {
    ratePanel->ScaleTo(0, 0.3f).Then([this] { ratePanel->Hide(); });
}

void RateTheGame::Rate() {
    ClickAndOpen("links.store");
    // Going to the store also ends all further asking.
    Prefs().SetInt(neverAgainKey, 1);
    HideRate();
}

void RateTheGame::Later() {
    SoundManager::PlaySound(Sound::ButtonClick);
    HideRate();
}

void RateTheGame::Feedback() {
    ClickAndOpen("links.mail");
    HideRate();
}

void RateTheGame::Discord() { ClickAndOpen("links.community"); }

void RateTheGame::PravicyPolicy() { ClickAndOpen("links.privacy"); }

void RateTheGame::DontShowAgain() {
    Prefs().SetInt(neverAgainKey, 1);
    // Later adds the click sound and closes the panel.
    Later();
}

}  // namespace wm
