/*
 * Converts between calendar text, Unix seconds and a count of ticks since 1970 in UTC. Parse reads
 * the text through StampReader, builds the instant with FromUtc as though the text were UTC, then
 * takes the zone offset off. Format goes the other way through Civil, which adds the offset back.
 * The tick count is thus independent of the zone, which matters only when a stamp is written or
 * split into fields.
 */
#include "platform/formats/TimeStamp.h"

#include "platform/Portable.h"
#include "platform/formats/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

namespace wm {
namespace {

constexpr std::int64_t ticksPerSecond = 10'000'000;
constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;
constexpr std::int64_t earliestTicks = -62'135'596'800 * ticksPerSecond;  // 0001-01-01 00:00:00
constexpr std::int64_t latestTicks = 253'402'300'799 * ticksPerSecond;    // 9999-12-31 23:59:59
// Longer than the whole range from year 1 to 9999, about 3.16e11 seconds, so capping a span here
// cannot change where PlusSeconds ends up. At 4e18 ticks it still fits 64 bits, even when added to
// the latest stamp.
constexpr double longestSpanSeconds = 4e11;

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, ticksPerSecond>>;

std::chrono::year_month_day DateOf(const CivilTime& time) {
    return std::chrono::year(time.year) / time.month / time.day;
}

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

/// Reads a stamp from left to right, and remembers whether anything was amiss.
class StampReader {
public:
    explicit StampReader(std::string_view text) : rest_(text) {}

    // Consumes the character only on a match and leaves isValid_ alone, so callers can probe for
    // optional parts.
    bool Take(char expected) {
        if (!rest_.starts_with(expected)) {
            return false;
        }
        rest_.remove_prefix(1);
        return true;
    }

    /// A number of exactly `digits` digits and at most `highest`, after one of the `separators` if any are given.
    int Number(std::string_view separators, int digits, int highest) {
        // The search stops at the first separator taken, so at most one character is consumed: "
        // T" accepts either, not both. A failure is only noted, and reading goes on until
        // IsWhollyRead gives the verdict.
        isValid_ &= separators.empty() || ranges::any_of(separators, [this](char one) { return Take(one); });
        int value = 0;
        for (; digits > 0 && HasDigit(); --digits) {
            value = value * 10 + TakeDigit();
        }
        // Digits left over in the count mean the number was too short. Surplus digits stay in the
        // text and trip whatever is read next.
        isValid_ &= digits == 0 && value <= highest;
        return value;
    }

    std::int64_t FractionTicks() {
        isValid_ &= HasDigit();
        std::int64_t ticks = 0;
        // The first digit is worth 1,000,000 ticks, so ".25" gives 2,500,000. After seven digits
        // the weight is 0, and further digits are consumed without effect.
        for (std::int64_t weight = ticksPerSecond / 10; HasDigit(); weight /= 10) {
            ticks += weight * TakeDigit();
        }
        return ticks;
    }

    // Nothing means UTC, whether the 'Z' is there or not. "-05:30" gives -330.
    std::optional<int> ZoneOffsetMinutes() {
        const bool isWest = Take('-');
        if (!isWest && !Take('+')) {
            Take('Z');
            return std::nullopt;
        }
        const int hours = Number("", 2, 14);
        const int minutes = hours * 60 + Number(":", 2, 59);
        return isWest ? -minutes : minutes;
    }

    bool IsWhollyRead() const { return isValid_ && rest_.empty(); }

private:
    bool HasDigit() const { return !rest_.empty() && IsDigit(rest_.front()); }

    // Call only after HasDigit has said yes.
    int TakeDigit() {
        const int digit = rest_.front() - '0';
        rest_.remove_prefix(1);
        return digit;
    }

    std::string_view rest_;
    bool isValid_ = true;
};

std::string ZoneText(std::optional<int> offsetMinutes) {
    if (!offsetMinutes) {
        return "Z";
    }
    // The sign is written apart from the digits, because -30 minutes has 0 whole hours and would
    // otherwise lose its minus: it gives "-00:30".
    const int minutes = std::abs(*offsetMinutes);
    return fmt::format("{}{:02}:{:02}", *offsetMinutes < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

}  // namespace

// The month must be from 1 to 12. A day past the month's end runs on into the next month, which is
// why Parse checks the date beforehand.
TimeStamp TimeStamp::FromUtc(const CivilTime& time) {
    TimeStamp midnight;
    midnight.ticks_ = Ticks(std::chrono::sys_days(DateOf(time)).time_since_epoch()).count();
    return midnight.PlusSeconds(time.hour * 3600 + time.minute * 60 + time.second);
}

TimeStamp TimeStamp::FromUnixSeconds(double seconds) { return TimeStamp().PlusSeconds(seconds); }

std::optional<TimeStamp> TimeStamp::Parse(std::string_view text) {
    StampReader reader(text);
    // Braced initialisers are evaluated in order, so these calls consume the text from left to
    // right. They must stay in the order of the written stamp.
    const CivilTime time = {.year = reader.Number("", 4, 9999),
        .month = reader.Number("-", 2, 12),
        .day = reader.Number("-", 2, 31),
        .hour = reader.Number(" T", 2, 23),
        .minute = reader.Number(":", 2, 59),
        .second = reader.Number(":", 2, 59)};
    const std::int64_t fraction = reader.Take('.') ? reader.FractionTicks() : 0;
    const std::optional<int> offsetMinutes = reader.ZoneOffsetMinutes();
    // Four digits can spell year 0, which the calendar type accepts but which lies before
    // earliestTicks. The ok() check turns down dates such as 30 February.
    if (!reader.IsWhollyRead() || time.year == 0 || !DateOf(time).ok()) {
        return std::nullopt;
    }
    TimeStamp stamp = FromUtc(time);
    // A local time east of UTC is later on the clock than the instant: 17:05+02:00 becomes 15:05
    // UTC.
    stamp.ticks_ += fraction - offsetMinutes.value_or(0) * ticksPerMinute;
    stamp.offsetMinutes_ = offsetMinutes;
    return stamp;
}

std::string TimeStamp::Format(StampForm form) const {
    const auto [year, month, day, hour, minute, second] = Civil();
    switch (form) {
        case StampForm::Plain:
            return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
        case StampForm::RoundTrip:
            // Counting from earliestTicks, a whole second, keeps the remainder from going negative
            // before 1970. One tick before the epoch gives .9999999.
            return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}", year, month, day, hour, minute, second,
                (ticks_ - earliestTicks) % ticksPerSecond, ZoneText(offsetMinutes_));
        case StampForm::GalleryName:
            return fmt::format("{:02}-{:02}-{:04}-{:02}-{:02}-{:02}", day, month, year, hour, minute, second);
        case StampForm::ShareName:
            return fmt::format("{:04}-{:02}-{:02}-{:02}{:02}{:02}", year, month, day, hour, minute, second);
    }
    return {};
}

CivilTime TimeStamp::Civil() const {
    const Ticks wallClock(ticks_ + offsetMinutes_.value_or(0) * ticksPerMinute);
    // Rounds down rather than towards zero, so the time of day is never negative. One second
    // before the epoch falls on 1969-12-31 with 86,399 seconds, which is 23:59:59.
    const auto days = std::chrono::floor<std::chrono::days>(wallClock);
    const std::chrono::year_month_day date{std::chrono::sys_days(days)};
    const auto seconds = static_cast<int>((wallClock - days).count() / ticksPerSecond);
    return {.year = static_cast<int>(date.year()),
        .month = static_cast<int>(static_cast<unsigned>(date.month())),
        .day = static_cast<int>(static_cast<unsigned>(date.day())),
        .hour = seconds / 3600,
        .minute = seconds / 60 % 60,
        .second = seconds % 60};
}

TimeStamp TimeStamp::InZone(int offsetMinutes) const {
    TimeStamp local = *this;
    local.offsetMinutes_ = offsetMinutes;
    return local;
}

TimeStamp TimeStamp::PlusSeconds(double seconds) const {
    // NaN counts as no time at all, since clamp would let it through to llround.
    const double span = std::isnan(seconds) ? 0 : std::clamp(seconds, -longestSpanSeconds, longestSpanSeconds);
    double whole = 0;
    // Whole seconds are scaled as integers. A present-day Unix time in ticks, about 1.7e16, is
    // beyond what a double holds exactly. Both parts carry the sign of the span, so they can
    // simply be added.
    const double fraction = std::modf(span, &whole);
    const std::int64_t ticks = std::llround(whole) * ticksPerSecond + std::llround(fraction * ticksPerSecond);
    TimeStamp later = *this;
    later.ticks_ = std::clamp(ticks_ + ticks, earliestTicks, latestTicks);
    return later;
}

double TimeStamp::SecondsSince(TimeStamp earlier) const {
    const std::int64_t ticks = ticks_ - earlier.ticks_;
    // Splitting off the whole seconds first keeps the large tick count out of floating point;
    // quotient and remainder share a sign.
    const std::int64_t wholeSeconds = ticks / ticksPerSecond;
    return static_cast<double>(wholeSeconds) + static_cast<double>(ticks % ticksPerSecond) / ticksPerSecond;
}

// 100,000 seconds give "27:46:40".
std::string CountdownText(double seconds) {
    const int whole = std::max(0, TruncateToInt(seconds));
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

// 3,725 seconds give "62:05".
std::string MinutesCountdownText(double seconds) {
    const int whole = std::max(0, TruncateToInt(seconds));
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

}  // namespace wm
