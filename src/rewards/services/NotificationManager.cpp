/*
 * Registers a channel for each kind of gift at the start and schedules the reminders. A Topic is
 * used as an index into one table, which holds the channel, the title and the key of the text.
 */
#include "rewards/services/NotificationManager.h"

#include <string>

#include "platform/services/Clock.h"
#include "platform/services/Notifications.h"
#include "platform/services/Phrases.h"

namespace wm {
namespace {

struct TopicTexts {
    const char* channel;
    const char* channelName;
    const char* channelDescription;
    const char* title;
    const char* textKey;
};

// The rows must stand in the order of the Topic enum, as both functions below index by it.
constexpr TopicTexts topics[] = {
    {"channel_dr", "Rewards News", "Daily Reward Notification", "Daily Reward!", "PushNotificationDailyReward"},
    {"channel_bp_free", "Free E-Backpack", "Free E-Backpack Notification", "Free E-Backpack!",
        "PushNotification_Backpack_Free"},
    {"channel_bp_pro", "Pro E-Backpack", "Pro E-Backpack Notification", "Pro E-Backpack!",
        "PushNotification_Backpack_Pro"},
    {"channel_bp_epic", "Epic E-Backpack", "Epic E-Backpack Notification", "E-Backpack Epic!",
        "PushNotification_Backpack_Epic"},
    {"channel_bp_magic", "Magic E-Backpack", "Magic E-Backpack Notification", "Magic E-Backpack!",
        "PushNotification_Backpack_Magic"},
    {"channel_bp_legend", "Legendary E-Backpack", "Legendary E-Backpack Notification", "Legendary E-Backpack!",
        "PushNotification_Backpack_Legend"},
};

}  // namespace

void NotificationManager::Start() {
    // Clears reminders still on display from before the game was opened.
    Notifications().RemoveAllDisplayed();
    for (int topic = 0; topic < std::ssize(topics); ++topic) SetUpChannel(Topic{topic});
}

void NotificationManager::SetUpChannel(Topic topic) {
    const TopicTexts& texts = topics[static_cast<int>(topic)];
    Notifications().RegisterChannel({texts.channel, texts.channelName, texts.channelDescription});
}

// The text is looked up when the reminder is scheduled, so a later change of language does not
// reach it. With 90 minutes it is set for an hour and a half from now.
void NotificationManager::Send(Topic topic, int minutes) {
    const TopicTexts& texts = topics[static_cast<int>(topic)];
    Notifications().Schedule({.channel = texts.channel,
        .title = texts.title,
        .text = Phrase(texts.textKey).Text(),
        .fireTime = Clock().LocalNow().PlusMinutes(minutes),
        .largeIcon = std::string(icon)});
}

}  // namespace wm
