/*
 * Checks cooldowns that outlast the game, a plain timer that doesn't, and the lookup of ranges by
 * rating and staff. A cooldown keeps its start and length in the preferences under its number,
 * here 3, and works out what is left from the clock. SkipTime moves that clock without running
 * frames, while Play runs them.
 */
#include "core/SceneFixture.h"
#include "core/general/Timer.h"
#include "core/timers/PrototypeRules.h"
#include "core/timers/TimerCooldown.h"
#include "platform/services/Preferences.h"

namespace wm {
namespace {

class Timers : public SceneFixture {
protected:
    // Each call makes a new cooldown with the same number, so a later one finds what an earlier
    // one saved. Their ends are added up in ends_.
    TimerCooldown& Cooldown() {
        auto& cooldown = Make<TimerCooldown>(3);
        Add(Text({}, {}).Into(cooldown.timeText).Carry(cooldown));
        cooldown.TimerFinished.Add([this] { ++ends_; });
        return cooldown;
    }
    int ends_ = 0;
};

TEST_F(Timers, ACooldownRunsOnWhileTheGameIsClosed) {
    TimerCooldown& before = Cooldown();
    before.RestartTimer(2);
    // Stands for closing the game: only the preferences carry the cooldown on.
    before.GetNode().Destroy();
    EXPECT_EQ(Prefs().GetString("StartDateTime_3"), "2031-03-14 10:00:00");

    services_.SkipTime(3600);
    TimerCooldown& after = Cooldown();
    after.ContinueTimer();
    // One of the two hours has passed.
    EXPECT_EQ(after.timeText->PlainText(), "01:00:00");
    services_.SkipTime(3600);
    Play(3);
    EXPECT_EQ(ends_, 1);
    EXPECT_FALSE(Prefs().HasKey("StartDateTime_3") || Prefs().HasKey("TimeDuration_3"));
}

TEST_F(Timers, ACooldownPastADayCountsItsHoursOn) {
    // A clock set back leaves more than a day, which reads as more than 24 hours and not as the hours of a day.
    TimerCooldown& cooldown = Cooldown();
    cooldown.RestartTimer(2);
    // Two hours and the day set back make 26 hours, so after two seconds of play the text starts
    // with 25.
    services_.SkipTime(-24 * 3600);
    Play(2);
    EXPECT_EQ(cooldown.timeText->PlainText().substr(0, 3), "25:");
    EXPECT_EQ(ends_, 0);
}

TEST_F(Timers, ASpeedUpCountsFromTheFirstStart) {
    TimerCooldown& cooldown = Cooldown();
    cooldown.RestartTimer(2);
    Play(10);
    cooldown.ReduceTimeAfterAdsReward();
    EXPECT_FLOAT_EQ(cooldown.duration, 0.7f);
    cooldown.SpeedUpTimeAds();
    // The ten seconds already played count, so the end falls between 35 and 38 seconds after the
    // first start.
    Play(25);
    EXPECT_EQ(ends_, 0);
    Play(3);
    EXPECT_EQ(ends_, 1);
}

TEST_F(Timers, ACooldownWithoutAReadableStartWaitsToBeChecked) {
    // The cooldown writes its start without T and Z, so this one can't be read. ContinueTimer then
    // ends nothing by itself, and it takes CheckTimer to finish the cooldown.
    Prefs().SetString("StartDateTime_3", "2031-03-14T09:00:00Z");
    TimerCooldown& cooldown = Cooldown();
    cooldown.ContinueTimer();
    Play(2);
    EXPECT_EQ(ends_, 0);
    cooldown.CheckTimer();
    EXPECT_EQ(ends_, 1);
}

TEST_F(Timers, APlainTimerOwesNothingToTheTimeBeforeItBegan) {
    auto& timer = Make<Timer>();
    timer.timerText = &AddLabel();
    timer.fillImg = &AddLabel();
    // These ten seconds come before Begin and must not shorten the three: the timer still runs at
    // 2.5 seconds and has ended by 4.5.
    Play(10);
    timer.SetDuration(3).OnEnd([this] { ++ends_; }).Begin();
    EXPECT_EQ(timer.timerText->PlainText(), "00:03");
    Play(2.5f);
    EXPECT_EQ(ends_, 0);
    Play(2);
    EXPECT_EQ(ends_, 1);
    EXPECT_FALSE(Prefs().HasKey("SavedRemainingDuration_0"));
}

TEST(PrototypeRules, RangesFollowRatingAndStaff) {
    EXPECT_EQ(QualityRangesFor(3)->errors, (DrawRange{0.7f, 1}));
    EXPECT_EQ(QualityRangesFor(9)->technology, (DrawRange{0.6f, 0.9f}));
    EXPECT_FALSE(QualityRangesFor(2) || QualityRangesFor(11) || ContributionRangeFor(0) || ContributionRangeFor(22));
    // The low end isn't a flat 0.2 a head: 5 staff give 1, but 13 give 2.4 and not 2.6.
    for (const auto& [staff, low] : {std::pair(1, 0.2f), {5, 1}, {13, 2.4f}, {17, 2.8f}, {18, 3}, {21, 3.4f}}) {
        EXPECT_FLOAT_EQ(ContributionRangeFor(staff)->low, low) << staff;
    }
}

}  // namespace
}  // namespace wm
