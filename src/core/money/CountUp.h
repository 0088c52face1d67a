#pragma once

#include <functional>

namespace wm {

/// A charge or a payout that runs up on the top bar for some seconds and is then booked, exactly once.
///
/// A component keeps one CountUp for each kind of purchase that may run beside the others. Game advances them all, so
/// they go on while their panel is hidden, and books what is pending when the scene ends, the application quits or
/// goes to the background: a purchase stands once it is made. A charge that pays only for what its follow-up goes on
/// to do is dropped instead. Where the price and the goods are saved apart, a kill between the two would part them:
/// such a count-up is booked at its start with the goods (`isBooked`), and only shown later.
/// Booking passes the change of coins, its own and its `book`'s, on to a running sale and an open batch panel
/// (`Game::PassOnCoins`), so no follow-up has to.
///
///     if (!charge_.Afford(price, heartPrice)) return;
///     Record().isSmallStorePurchased = true;
///     charge_.Start({.seconds = 4, .coins = -price, .hearts = -heartPrice, .then = [this] { StoresUpdate(); }});
class CountUp {
public:
    struct Plan {
        float seconds = 0;
        /// Added to the record at the end: negative for a charge.
        float coins = 0;
        float hearts = 0;
        /// False for an amount that only waits to be booked, with nothing counting on the coin and heart labels.
        bool isShown = true;
        /// Draws the owner's own labels and bars, every frame, for a progress from 0 to 1.
        std::function<void(float progress)> draw = {};
        /// Further changes of the record, saved in one write with the amounts.
        std::function<void()> book = {};
        /// False to leave the save and the redraw to `then`.
        bool savesAndRedraws = true;
        /// The follow-up, after the save and the redraw. It may start this count-up again.
        std::function<void()> then = {};
        /// False for a charge that pays for its follow-up alone: the scene's end drops it unbooked, and so must its
        /// owner when it cuts the follow-up off.
        bool booksAtSceneEnd = true;
        /// The amounts are booked and saved at `Start`, with what they pay for, so that no end of the game can part
        /// the two; the labels stay on the old amounts until `Release`, then count up to the record.
        bool isBooked = false;
        /// Counted out, it waits unbooked, with the labels at the new amounts, for `Finish` or `Drop`.
        bool waitsAtEnd = false;
    };

    CountUp() = default;
    CountUp(const CountUp&) = delete;
    CountUp& operator=(const CountUp&) = delete;
    ~CountUp();

    /// Books the running one, if any, and starts anew.
    void Start(Plan plan);
    /// Books it now. Does nothing when idle.
    void Finish();
    /// Forgets it unbooked, follow-up and all, and puts the labels back. Does nothing when idle.
    void Drop();
    /// Lets a booked one count. Does nothing when idle.
    void Release() { isHeld_ = false; }
    /// Books the running one, then tests the prices as Game::CheckFunds does, shortage warning included.
    bool Afford(float coinPrice, float heartPrice = 0);

    bool IsRunning() const { return isRunning_; }
    /// From 0 to 1; 0 when idle.
    float Progress() const { return progress_; }

    /// The record's hearts less those promised to running count-ups. Every hearts test uses this.
    static float SpendableHearts();
    /// What the coin and heart labels show: the record plus what has been counted so far.
    static float ShownCoins();
    static float ShownHearts();

    static bool AnyRunning();
    /// Whether some running count-up is moving the coin, or the heart, labels.
    static bool AnyCounting(float Plan::*amount);
    static void AdvanceAll(float seconds);
    /// Books, or drops, every running one, for the end of the scene.
    static void FinishAll();
    /// Books every running one that the scene's end would book, for a game that may now end without warning. The
    /// others, which pay for a follow-up still to come or are booked already, run on.
    static void BookAll();

private:
    static float Counted(float Plan::*amount);
    static void Book(const Plan& plan);
    void Advance(float seconds);

    Plan plan_;
    float progress_ = 0;
    bool isRunning_ = false;
    bool isHeld_ = false;
};

}  // namespace wm
