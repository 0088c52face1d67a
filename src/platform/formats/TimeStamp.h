#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wm {

/// A reading of the calendar and the wall clock. Months and days count from 1.
struct CivilTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

enum class StampForm {
    Plain,        ///< "2024-03-09 17:05:00"
    RoundTrip,    ///< "2024-03-09T17:05:00.0000000Z", or with "+02:00" for a local time
    GalleryName,  ///< "09-03-2024-17-05-00"
    ShareName,    ///< "2024-03-09-170500"
};

/// An instant, to a tenth of a microsecond, and the zone in which it is written. Comparisons ignore the zone.
///
///     Prefs().SetString(key, Clock().UtcNow().Format(StampForm::Plain));
///     if (auto start = TimeStamp::Parse(Prefs().GetString(key))) { Clock().UtcNow().SecondsSince(*start); }
class TimeStamp {
public:
    TimeStamp() = default;
    static TimeStamp FromUtc(const CivilTime& time);
    static TimeStamp FromUnixSeconds(double seconds);

    /// Reads the Plain and RoundTrip forms; a text with no zone is UTC. Nothing for any other text.
    static std::optional<TimeStamp> Parse(std::string_view text);
    std::string Format(StampForm form) const;

    /// The date and time in this stamp's zone.
    CivilTime Civil() const;

    /// The same instant as a local time that many minutes east of UTC.
    TimeStamp InZone(int offsetMinutes) const;

    /// These stop at the years 1 and 9999.
    TimeStamp PlusSeconds(double seconds) const;
    TimeStamp PlusMinutes(double minutes) const { return PlusSeconds(minutes * 60); }
    TimeStamp PlusHours(double hours) const { return PlusSeconds(hours * 3600); }

    /// Negative when `earlier` is in fact later.
    double SecondsSince(TimeStamp earlier) const;
    double UnixSeconds() const { return SecondsSince({}); }

    bool operator==(const TimeStamp& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const TimeStamp& other) const { return ticks_ <=> other.ticks_; }

private:
    std::int64_t ticks_ = 0;
    std::optional<int> offsetMinutes_;
};

/// "03:59:07": whole seconds, never below zero; the hours go on past 23.
std::string CountdownText(double seconds);

/// "59:07": likewise, with the minutes going on past 59.
std::string MinutesCountdownText(double seconds);

}  // namespace wm
