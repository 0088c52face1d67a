#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/formats/TimeStamp.h"

namespace wm {

/// A moment kept in the preferences as UTC text: the start of a real-time cooldown.
class StoredStamp {
public:
    explicit StoredStamp(std::string key, StampForm form = StampForm::Plain) : key_(std::move(key)), form_(form) {}

    /// Nothing when the key is absent or unreadable.
    std::optional<TimeStamp> Get() const;
    /// Setting nothing deletes the key.
    void Set(std::optional<TimeStamp> time) const;
    void SetToNow() const;

    /// Nothing without a stamp.
    std::optional<double> SecondsElapsed() const;
    /// What is left of a cooldown of that many hours: negative once it has run out, nothing without a stamp.
    std::optional<double> SecondsLeft(double hours) const;

private:
    std::string key_;
    StampForm form_;
};

}  // namespace wm
