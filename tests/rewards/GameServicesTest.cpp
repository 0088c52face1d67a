/*
 * Tests the rating prompt, the scores panel, the gallery and the handling of names stored in the
 * data folder. The tests drive the game with script commands and then check its panels, pictures
 * and journal. Files are written first, and a command such as restart or run open-home then has
 * the game read them.
 */
#include "rewards/services/GameServices.h"

#include "RewardsFixture.h"
#include "platform/draw/Bitmap.h"
#include "platform/services/Clock.h"
#include "platform/services/Files.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "rewards/gallery/ScreeshotPreview.h"
#include "rewards/services/NotificationBanner.h"
#include "rewards/services/RateTheGame.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace wm {
namespace {

using PlayerServices = RewardsFixture;

TEST_F(PlayerServices, TheRatePromptComesAtEveryThirteenthChanceUntilItIsAnswered) {
    RateTheGame& rate = *RateTheGame::Instance;
    // Returns the indexes of the calls that opened the panel. Each opened panel is closed with
    // "later", or the next call would find it still visible and count it again.
    const auto chancesTaken = [&](int chances) {
        std::vector<int> taken;
        for (int chance = 0; chance < chances; ++chance) {
            rate.ShowRatingPanel();
            if (!rate.ratePanel->IsVisible()) continue;
            taken.push_back(chance);
            game.Do("wait 4\npress rate/later\nwait 0.5");
        }
        return taken;
    };
    Record().currentLap = 4;
    EXPECT_TRUE(chancesTaken(3).empty());
    Record().currentLap = 5;
    // Chances 0 and 13 open the panel, so the call after these 26 is due to open it again and can
    // be answered with "never". The 14 chances that follow span more than one full interval.
    EXPECT_EQ(chancesTaken(26), (std::vector{0, 13}));
    rate.ShowRatingPanel();
    game.Do("wait 4\npress rate/never\nwait 0.5");
    EXPECT_TRUE(chancesTaken(14).empty());
}

TEST_F(PlayerServices, TheScoresPanelShowsWhatWasWonBeforeARestart) {
    for (const ServiceEntry& entry : achievement::all) EXPECT_FALSE(entry.PlatformId().empty()) << entry.id;
    GameServices::SubmitScoreToLeaderboard(75'000'000);
    // The lower score comes second, so the 75,000,000 on the panel shows that the best is kept and
    // not the latest.
    GameServices::SubmitScoreToLeaderboard(5);
    GameServices::Award50M();
    GameServices::BigDreamHealth();
    QuitAndContinue();
    game.Do(R"(run open-home
        press home-menu/records
        wait 1
        expect-text scores/fortune 75,000,000
        expect-shown ebike50M/won
        expect-shown Health/won
        expect-hidden ebike10M/won
        expect-hidden Charity/won)");
}

TEST_F(PlayerServices, TheGalleryBrowsesPastBadFilesAndPastTheHistory) {
    const std::string folder = DataFolder() + "/e-bike/";
    WriteFileAtomically(folder + "a.png", EncodePng(Bitmap::Blank(8, 8)));
    WriteFileAtomically(folder + "b.png", "no picture");
    Record().arrayUnsoldBikes[1] = 42;
    game.Do("run open-home\npress home-menu/gallery\npress gallery/next\nexpect-text gallery/unsold Unsold Bikes 42");

    ScreeshotPreview& gallery = *ScreeshotPreview::Instance;
    // Makes 1000 entries, so historyLength is 999 and the last index, 999, has no place in the
    // history: its unsold count must read 0. Two steps back from index 1 wrap round to it, and one
    // step on returns to the first.
    gallery.files.resize(historyLength + 1, folder + "gone.png");
    game.Do(R"(press gallery/previous
        press gallery/previous
        expect-text gallery/position 1000 of 1000
        expect-text gallery/unsold Unsold Bikes 0
        press gallery/next
        expect-text gallery/position 1 of 1000)");
}

TEST_F(PlayerServices, AGalleryPictureTooLargeToShowIsRefusedUnread) {
    const std::string file = DataFolder() + "/e-bike/wide.png";
    // A height of 1 keeps the bitmaps small and leaves the width alone to decide.
    for (const auto& [width, isShown] : {std::pair{largestPngSide, true}, {largestPngSide + 1, false}}) {
        WriteFileAtomically(file, EncodePng(Bitmap::Blank(width, 1)));
        EXPECT_EQ(ScreeshotPreview::GetScreenshotImage(file).has_value(), isShown) << width;
    }
}

TEST_F(PlayerServices, NamesReadFromTheDataFolderLeadNowhereOutsideTheirFolders) {
    // Climbing, absolute, network and drive paths, and one with a zero byte inside. The explicit
    // length of 18 keeps the text after that byte; without it the string would end at "crashes".
    const std::string hostile[] = {"../../escape-crash", "../../../../../../../../tmp/evil", "crashes/../../out", "..",
        "/tmp/escape-crash", "\\\\server\\share", "C:escape", std::string("crashes\0/../../out", 18)};
    for (const std::string& name : hostile) {
        WriteFileAtomically(
            DataFolder() + "/configuration.json", nlohmann::json{{"crashReports", {{"database", name}}}}.dump());
        const nlohmann::json notification = {{"id", 1}, {"channel", "channel_dr"}, {"title", "Daily Reward!"},
            {"text", ""}, {"fireTime", Clock().UtcNow().PlusMinutes(30).Format(StampForm::RoundTrip)}, {"icon", name}};
        WriteFileAtomically(DataFolder() + "/notifications.json",
            nlohmann::json{{"lastId", 1}, {"notifications", {notification}}}.dump());
        game.Do("restart");
        const std::vector<JournalEntry>& journal = game.GetServices().Journal();
        EXPECT_EQ(std::ranges::count(journal, JournalEntry{"crashes", "initialize", DataFolder() + "/crashes"}), 1)
            << name;

        // The notification fires 30 minutes ahead and skip moves the clock on by an hour, so the
        // banner has come due.
        game.Do("continue\nskip 1\nwait 2");
        EXPECT_EQ(The<NotificationBanner>().icon->PictureName(), "rewards/icon_2") << name;
    }
}

}  // namespace
}  // namespace wm
