/*
 * Runs the game calendar in a play session and checks how dates turn, how long days last and how
 * fans drain away. Dates are written to the save record and take effect when Expences starts its
 * session or when the game is restarted. The tests then wait just over one interval, so that
 * exactly one tick falls within the wait.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <limits>
#include <tuple>

#include "core/money/TopBar.h"
#include "core/record/SaveData.h"
#include "management/calendar/Expences.h"
#include "platform/formats/TimeStamp.h"
#include "platform/ui/Label.h"
#include "playtest/Session.h"
#include "sales/rating/RatingSystem.h"

namespace wm {
namespace {

class Calendar : public testing::Test {
protected:
    Calendar() { game.Do("stage first-sale"); }
    // SessionStart comes last, because it begins the day from the date in the record.
    void StartDay(int day, int month) {
        Record().days = day;
        Record().month = month;
        Record().year = 2028;
        Expences::Instance->SessionStart();
    }

    playtest::Session game;
};

TEST_F(Calendar, MonthsTurnOnTheirLastDay) {
    struct Case {
        int day, month;
        std::string next;
    };
    // February has 28 days even in the leap year 2028, and month 13 counts as January of the next
    // year.
    const Case cases[] = {{30, 1, "31 January 2028"}, {31, 1, "1 February 2028"}, {28, 2, "1 March 2028"},
        {30, 4, "1 May 2028"}, {31, 12, "1 January 2029"}, {1, 13, "2 January 2029"}};
    for (const Case& row : cases) {
        StartDay(row.day, row.month);
        game.Wait(Expences::Instance->timeInterval + 0.1);
        EXPECT_EQ(TopBar::Instance->date_txt->PlainText(), row.next);
    }
}

TEST(CalendarStart, TakesTheDevicesDateForADateItCouldNotHaveWrittenAndKeepsEveryOther) {
    // Uses a session of its own instead of the fixture, because the device clock has to be set
    // when the session is created.
    playtest::Session game({.now = TimeStamp::FromUtc({.year = 2031, .month = 3, .day = 14, .hour = 12})});
    game.Do("stage first-sale");
    struct Row {
        int days, month, year;
        std::tuple<int, int, int> started;
    };
    constexpr int most = std::numeric_limits<int>::max();
    const std::tuple<int, int, int> device{14, 3, 2031};
    // Months up to 33 are accepted and become January of the following year; from 34 on, or with
    // the year 2019, the device's date is used. In the last row the year is already the largest
    // int, so it stays and does not overflow.
    const Row rows[] = {{5, 40, 2028, device}, {5, 34, 2028, device}, {5, most, 2028, device}, {5, 3, 2019, device},
        {5, 33, 2028, {5, 1, 2029}}, {5, 13, 2028, {5, 1, 2029}}, {5, 3, 10'000, {5, 3, 10'000}},
        {5, 12, most, {5, 12, most}}, {5, 13, most, {5, 1, most}}};
    for (const auto& [days, month, year, started] : rows) {
        game.Do(fmt::format("set days {}\nset month {}\nset year {}\nrestart\ncontinue", days, month, year));
        EXPECT_EQ(std::tuple(Record().days, Record().month, Record().year), started) << month << " " << year;
    }
}

TEST_F(Calendar, DaysLengthenFromTheSecondOfTheNextMonth) {
    StartDay(31, 1);
    // Two days of 5 seconds lead from 31 January to 2 February, with 0.2 seconds to spare.
    game.Wait(5 + 5 + 0.2);
    EXPECT_EQ(Record().days, 2);
    // This makes 8.7 seconds on 2 February and the next wait 9.2, so the longer day ends between
    // the two.
    game.Wait(8.5);
    EXPECT_EQ(Record().days, 2);
    game.Wait(0.5);
    EXPECT_EQ(Record().days, 3);

    Expences::Instance->isTimerAllowed = false;
    const float fans = Record().fans;
    game.Wait(20);
    EXPECT_EQ(Record().days, 3);
    EXPECT_EQ(Record().fans, fans);
}

TEST_F(Calendar, GoodReviewsSlowTheFanDrainAndItStopsAtNone) {
    Expences& calendar = *Expences::Instance;
    // Reviews at 5.0 keep the drain at 2 seconds, and anything above, here 5.25, slows it to 7.
    // The wait of 2.1 covers one tick at the old pace, after which the new interval shows.
    for (const auto& [reviews, seconds] : {std::pair{5.0f, 2}, {5.25f, 7}}) {
        RatingSystem::Instance->averageReviewPoint = reviews;
        game.Wait(2.1);
        EXPECT_EQ(calendar.fansTimeInterval, seconds);
    }
    // Half a fan is less than a tick takes, so the count must stop at 0 and the timer must switch
    // off.
    Record().fans = 0.5f;
    game.Wait(7.1);
    EXPECT_EQ(Record().fans, 0);
    EXPECT_FALSE(calendar.fansTimer);
}

}  // namespace
}  // namespace wm
