/*
 * Checks once a second for a notification that has fallen due and shows it. Watch waits for
 * Present to finish before it looks again, so banners never overlap and a second one waits its
 * turn.
 */
#include "rewards/services/NotificationBanner.h"

#include "core/sound/SoundManager.h"
#include "platform/services/Clock.h"
#include "platform/services/Files.h"
#include "platform/services/Notifications.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "rewards/services/NotificationManager.h"

namespace wm {

Routine NotificationBanner::Watch() {
    while (true) {
        co_await Seconds(1);
        if (const std::optional<Notification> due = Notifications().TakeDue(Clock().UtcNow())) co_await Present(*due);
    }
}

Routine NotificationBanner::Present(Notification notification) {
    // The icon's name comes from the notifications' file, which anyone may have edited.
    icon->SetPicture(JoinInside("rewards", notification.largeIcon, NotificationManager::icon));
    title->SetText(notification.title);
    text->SetText(notification.text);
    SoundManager::PlaySound(Sound::NewsNotification);
    banner->Show();
    banner->MoveYTo(0, 0.5f).With(Ease::OutBack);
    co_await Seconds(5);
    banner->MoveYTo(hiddenY, 0.4f).With(Ease::InBack);
    // Matches the 0.4 seconds of the slide above, so the banner is not hidden halfway out.
    co_await Seconds(0.4f);
    banner->Hide();
}

}  // namespace wm
