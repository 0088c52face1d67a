#pragma once

#include "platform/formats/TimeStamp.h"

#include <optional>
#include <string>
#include <vector>

namespace wm {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

struct Notification {
    std::string channel;
    std::string title;
    std::string text;
    TimeStamp fireTime;
    std::string largeIcon;
};

enum class NotificationStatus { Unknown, Scheduled, Displayed };

/// Local notifications, kept in the data folder. One that falls due while the game runs is handed out by
/// TakeDue(); one that fell due while it was closed counts as displayed.
class NotificationCenter {
public:
    NotificationCenter(std::string file, TimeStamp now);

    void RegisterChannel(NotificationChannel channel);
    const std::vector<NotificationChannel>& Channels() const { return channels_; }

    /// Gives the notification's id.
    int Schedule(Notification notification);
    NotificationStatus Status(int id) const;
    void Cancel(int id);
    void RemoveAllDisplayed();

    /// One notification whose time has come, which from now on counts as displayed.
    std::optional<Notification> TakeDue(TimeStamp now);

private:
    struct Entry {
        int id;
        Notification notification;
        bool isDisplayed;
    };

    void Save() const;

    std::string file_;
    std::vector<NotificationChannel> channels_;
    std::vector<Entry> entries_;
    int lastId_ = 0;
};

NotificationCenter& Notifications();

}  // namespace wm
