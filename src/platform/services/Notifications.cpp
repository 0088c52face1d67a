/*
 * Keeps the list of notifications in memory and mirrors it to a JSON file. The constructor loads
 * the list, and scheduling or removing entries rewrites the whole file. The displayed mark is not
 * stored: loading derives it anew from the fire time, so TakeDue changes memory only. Channels are
 * not stored either and have to be registered again in each run.
 */
#include "platform/services/Notifications.h"

#include "platform/Portable.h"
#include "platform/services/Journal.h"
#include "platform/services/JsonFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace wm {
namespace {

/// Far more than a lifetime of play schedules, and far enough below int's end that the count goes on safely.
constexpr int largestId = 1'000'000'000;

}  // namespace

NotificationCenter::NotificationCenter(std::string file, TimeStamp now) : file_(std::move(file)) {
    ReadJsonFile(file_, [&](const nlohmann::json& contents) {
        const auto lastId = static_cast<int>(WholeNumberIn(contents.at("lastId"), 0, largestId));
        // Entries gather in a local list and reach the members only after the last one is read. A
        // bad value midway thus leaves an empty center, not a half-filled one.
        std::vector<Entry> entries;
        for (const nlohmann::json& stored : contents.at("notifications")) {
            const auto text = [&](const char* key) { return stored.at(key).get<std::string>(); };
            // A time that cannot be parsed becomes `now`, so the entry loads as already displayed
            // and TakeDue never hands it out.
            const TimeStamp fireTime = TimeStamp::Parse(text("fireTime")).value_or(now);
            // No stored id may exceed `lastId`, or a later one could repeat it: with a `lastId` of
            // 7, an entry 8 is damage, since Schedule gives out 8 next.
            entries.push_back({.id = static_cast<int>(WholeNumberIn(stored.at("id"), 1, lastId)),
                .notification = {text("channel"), text("title"), text("text"), fireTime, text("icon")},
                .isDisplayed = fireTime <= now});
        }
        lastId_ = lastId;
        entries_ = std::move(entries);
    });
}

void NotificationCenter::RegisterChannel(NotificationChannel channel) {
    std::erase_if(channels_, [&](const NotificationChannel& old) { return old.id == channel.id; });
    channels_.push_back(std::move(channel));
}

int NotificationCenter::Schedule(Notification notification) {
    NoteInJournal("notifications", "schedule",
        notification.channel + " " + notification.fireTime.Format(StampForm::Plain) + " " + notification.title);
    entries_.push_back({.id = ++lastId_, .notification = std::move(notification), .isDisplayed = false});
    Save();
    return lastId_;
}

NotificationStatus NotificationCenter::Status(int id) const {
    const auto entry = ranges::find(entries_, id, &Entry::id);
    if (entry == entries_.end()) {
        return NotificationStatus::Unknown;
    }
    return entry->isDisplayed ? NotificationStatus::Displayed : NotificationStatus::Scheduled;
}

void NotificationCenter::Cancel(int id) {
    NoteInJournal("notifications", "cancel", std::to_string(id));
    if (std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; }) > 0) {
        Save();
    }
}

void NotificationCenter::RemoveAllDisplayed() {
    if (std::erase_if(entries_, [](const Entry& entry) { return entry.isDisplayed; }) > 0) {
        Save();
    }
}

// Gives the first due entry in order of scheduling, not the earliest by time, and one per call.
// The entry stays in the list, so Status reports it as displayed until it is removed.
std::optional<Notification> NotificationCenter::TakeDue(TimeStamp now) {
    for (Entry& entry : entries_) {
        if (!entry.isDisplayed && entry.notification.fireTime <= now) {
            entry.isDisplayed = true;
            NoteInJournal("notifications", "display", entry.notification.channel);
            return entry.notification;
        }
    }
    return std::nullopt;
}

void NotificationCenter::Save() const {
    nlohmann::json stored = nlohmann::json::array();
    for (const Entry& entry : entries_) {
        const Notification& notification = entry.notification;
        stored.push_back({{"id", entry.id}, {"channel", notification.channel}, {"title", notification.title},
            {"text", notification.text}, {"fireTime", notification.fireTime.Format(StampForm::RoundTrip)},
            {"icon", notification.largeIcon}});
    }
    // `lastId` is stored beside the entries so that the id of a cancelled notification is not
    // given out again after a restart.
    WriteJsonFile(file_, {{"lastId", lastId_}, {"notifications", stored}});
}

}  // namespace wm
