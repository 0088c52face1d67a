/*
 * Slides the balance drawer in and out, and stops or restarts the office's work animations with
 * it. Closing books a delayed hide, which opening again cancels.
 */
#include "office/finance/InfoBalanceButton.h"

#include "core/effects/BgAnimation.h"
#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "office/finance/InfoPanel.h"
#include "office/news/News.h"
#include "platform/scene/Node.h"
#include "sales/run/MarketingManager.h"

namespace wm {
namespace {

/// The workers down tools while the boss reads the figures. During a sale the store is on screen instead.
void SetWorking(bool working) {
    if (MarketingManager::Instance->isSelling) return;
    if (Record().isMegaFactory) {
        working ? BgAnimationMegaFactory::Instance->ZvarkaOn() : BgAnimationMegaFactory::Instance->ZvarkaOff();
    } else {
        working ? BgAnimation::Instance->HammerAnimOn() : BgAnimation::Instance->HammerAnimOff();
    }
}

}  // namespace

void InfoBalanceButton::InfoBalancePanelOn() {
    // Without this, a hide booked by an earlier closing would take away the drawer just reopened.
    StopRoutine(hiding_);
    dreamPanel->Show();
    SoundManager::PlaySound(Sound::Yes);
    dreamPanel->MoveYTo(openY, 1).With(Ease::InOutBack);
    InfoPanel::Instance->UpdateInfoUI();
    SetWorking(false);
}

void InfoBalanceButton::InfoBalancePanelOff() {
    // A hide still pending means the drawer is already closing, so a second press does nothing.
    if (IsRunning(hiding_)) return;
    SoundManager::PlaySound(Sound::MenuOut);
    dreamPanel->MoveYTo(closedY, 1).With(Ease::InOutBack);
    SetWorking(true);
    // The hide comes 0.1 seconds after the one-second slide, so the drawer does not vanish on its
    // way.
    hiding_ = After(1.1f, [this] { dreamPanel->Hide(); });
    if (!Record().isDefaultNews) After(1, [] { News::Instance->DefaultNews(); });
}

}  // namespace wm
