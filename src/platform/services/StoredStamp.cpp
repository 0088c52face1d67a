/*
 * Keeps an optional point in time as text in the preferences, under one key. Get and Set do the
 * storing; the other methods measure against the device clock and give nothing when Get does.
 */
#include "platform/services/StoredStamp.h"

#include "platform/services/Clock.h"
#include "platform/services/Preferences.h"

namespace wm {

std::optional<TimeStamp> StoredStamp::Get() const {
    const std::string text = Prefs().GetString(key_);
    const std::optional<TimeStamp> time = TimeStamp::Parse(text);
    // A plain stamp counts only if formatting it again gives the very same text.
    if (time && form_ == StampForm::Plain && time->Format(form_) != text) return std::nullopt;
    return time;
}

void StoredStamp::Set(std::optional<TimeStamp> time) const {
    if (time) {
        Prefs().SetString(key_, time->Format(form_));
    } else {
        Prefs().DeleteKey(key_);
    }
}

void StoredStamp::SetToNow() const { Set(Clock().UtcNow()); }

std::optional<double> StoredStamp::SecondsElapsed() const {
    const std::optional<TimeStamp> start = Get();
    if (!start) return std::nullopt;
    return Clock().UtcNow().SecondsSince(*start);
}

std::optional<double> StoredStamp::SecondsLeft(double hours) const {
    const std::optional<TimeStamp> start = Get();
    if (!start) return std::nullopt;
    // A start at 10:00 with 2 hours, asked at 11:30, gives 1800; past the end the result is
    // negative.
    return start->PlusHours(hours).SecondsSince(Clock().UtcNow());
}

}  // namespace wm
