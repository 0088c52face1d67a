/*
 * Runs a rewarded video from request to payment. A request schedules the showing and, later,
 * another load; the finish callback brings the sound back, schedules the payment for a completed
 * video and loads the next one. The payment finds its receiver from flags held by other
 * components, so whoever asks must have raised its flag by then.
 */
#include "rewards/videos/RewardedAds.h"

#include <algorithm>

#include "core/timers/CountDownTimer.h"
#include "core/timers/CountDownTimer2.h"
#include "core/timers/TimerCooldown.h"
#include "office/finance/InfoPanel.h"
#include "office/hub/UIManager.h"
#include "platform/Portable.h"
#include "platform/services/Audio.h"
#include "platform/services/Log.h"
#include "platform/services/Videos.h"
#include "rewards/wheel/SpinActivator.h"
#include "sales/contracts/ContractManager.h"

namespace wm {

void RewardedAds::PlayRewardedVideoAdWithDelay() {
    if (!ProbeAndTellIfOnline()) return;
    After(0.3f, [this] { ShowAd(); });
    After(3, [this] { LoadAd(); });
}

void RewardedAds::ShowAd() {
    if (Videos().IsShowing() || !ProbeAndTellIfOnline()) return;
    Audio().TransitionTo(AudioSnapshot::Mute, 5);
    const auto error = Videos().Show(_adUnitId,
        [this](const std::string& unitId, VideoCompletion completion) { OnShowFinished(unitId, completion); });
    if (error) {
        LogWarning("Error showing Ad Unit " + _adUnitId + ": " + error->Text());
        // A failed start restores the sound here rather than waiting for a finish callback.
        Audio().TransitionTo(AudioSnapshot::Normal, 1);
    }
}

void RewardedAds::OnShowFinished(const std::string& unitId, VideoCompletion completion) {
    Audio().TransitionTo(AudioSnapshot::Normal, 1);
    // The sound returns even for another unit or an unknown outcome, but these neither pay nor
    // reload.
    if (unitId != _adUnitId || completion == VideoCompletion::Unknown) return;
    if (completion == VideoCompletion::Completed) After(0.3f, DispatchReward);
    Load();
}

void RewardedAds::OnSceneEnding() { Videos().Abandon(); }

void RewardedAds::DispatchReward() {
    // The order is a priority: with two flags raised, the earlier test wins and the other gets
    // nothing from this video.
    if (InfoPanel::Instance->isFree1M) return InfoPanel::Instance->Free1MOn();
    if (UIManager::Instance->isPrototyping) return CountDownTimer::Instance->PrototypingSpeedupProgressOff();
    if (UIManager::Instance->isProducing) return CountDownTimer2::Instance->ProducingSpeedupProgressOff();
    if (SpinActivator::Instance->isWhatchAds) return SpinActivator::Instance->SpinAdsStart();

    ContractManager& contracts = *ContractManager::Instance;
    const auto selected = ranges::find(contracts.isCompany, true);
    if (selected != contracts.isCompany.end()) {
        // The position of the first flagged company also picks its sell timer; with none flagged,
        // nothing is paid.
        contracts._sellTimers[selected - contracts.isCompany.begin()]->ReduceTimeAfterAdsReward();
    }
}

}  // namespace wm
