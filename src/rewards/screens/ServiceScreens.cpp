// The notification banner, the rate prompt, the update notice and the scores.
#include "management/dreams/DreamRules.h"
#include "platform/formats/Numbers.h"
#include "platform/services/Achievements.h"
#include "rewards/screens/RewardsScreens.h"
#include "rewards/screens/RewardsViews.h"
#include "rewards/services/GameServices.h"
#include "rewards/services/NewUpdatePopUpUI.h"
#include "rewards/services/NotificationBanner.h"
#include "rewards/services/RateTheGame.h"
#include "rewards/services/ScoresPanel.h"

namespace wm {
namespace {

// A row's position also picks its picture, since FortuneTrophy builds the name "rewards/trophy-"
// from the index. Moving a row therefore changes which picture goes with which sum.
constexpr std::pair<ServiceEntry, const char*> fortunes[] = {{achievement::ebike10M, "10M"},
    {achievement::ebike50M, "50M"}, {achievement::ebike100M, "100M"}, {achievement::ebike250M, "250M"},
    {achievement::ebike500M, "500M"}, {achievement::ebike1B, "1B"}};
/// By the number of the big dream.
constexpr ServiceEntry dreamAchievements[dreams::bigCount] = {achievement::Travel, achievement::Yacht,
    achievement::President, achievement::Park, achievement::Island, achievement::Space, achievement::Castle,
    achievement::FootBall, achievement::Health, achievement::Charity};

// The number is left empty here and looked up whenever the well is shown, so a score earned while
// the window was closed appears at the next opening.
View BestScore(std::string name, const ServiceEntry& board, std::string_view icon, const char* captionKey) {
    auto figure = Text("", text::valueOnDark.Sized(44).In(theme::volt.light)).Named(std::move(name));
    // The closure outlives this call, so it keeps a copy of the board and the label's node
    // pointer. That pointer must be taken before figure is moved into the column below.
    const auto refresh = [label = figure.Get(), board] {
        // A board without a recorded best score shows 0.
        label->SetText(Grouped(static_cast<double>(Achievements().BestScore(board.PlatformId()).value_or(0))));
    };
    return kit::Well(Column({.gap = 3}, Picture(icon).Grow(), Text(Phrase(captionKey), text::captionOnDark.Lines(2)),
                         std::move(figure)),
        theme::ink, theme::gap)
        .OnShown(refresh);
}

/// A picture and its name, dimmed under a padlock until the achievement is won.
View Trophy(const ServiceEntry& entry, View picture, const Words& name) {
    // The lock sits inside the picture's inset, so it covers a corner of the picture; the tick is
    // stacked on the whole card instead.
    View lock = kit::LockMark(50).Named("locked").Anchor(anchor::bottomRight, {-3, 3});
    View tick = kit::TickMark().Named("won");
    // The three node pointers are taken before the views are moved into the card, and the entry is
    // copied, because the closure runs long after this function has returned.
    const auto refresh = [entry, picture = picture.Get(), lock = lock.Get(), tick = tick.Get()] {
        // Lock and tick exclude each other: a won trophy has full opacity and the tick, any other
        // has half opacity and the lock.
        const bool isWon = Achievements().IsUnlocked(entry.PlatformId());
        picture->SetOpacity(isWon ? 1 : 0.5f);
        lock->SetVisible(!isWon);
        tick->SetVisible(isWon);
    };
    // A name that comes from a phrase may wrap, so it gets 62 units for two lines; a plain figure
    // such as "$10M" gets 36, which leaves more room for the picture.
    return Stack(kit::Card(Column({.gap = 3},
                               Panel({.color = theme::slate, .bottom = theme::navy, .radius = theme::insetRadius},
                                   picture.Fill().Margin(5), std::move(lock))
                                   .Grow(),
                               Text(name, text::body.Sized(26).Lines(2)).Height(name.phrase ? 62 : 36)),
                     8)
                     .Fill(),
        std::move(tick))
        .Named(std::string(entry.id))
        .OnShown(refresh);
}

// Index 0 gives "rewards/trophy-0" and the caption "$10M". The caption is a plain string and not a
// phrase, so Trophy gives it the shorter height.
View FortuneTrophy(int index) {
    const auto& [entry, figure] = fortunes[index];
    return Trophy(entry, Picture("rewards/trophy-" + std::to_string(index)), std::string("$") + figure);
}

// One number selects the achievement, the picture and the name, so dreamAchievements must keep the
// order of the dream numbers. An entry left out of that array would still compile and become a
// ServiceEntry with an empty table and id.
View DreamTrophy(int dream) {
    return Trophy(dreamAchievements[dream], Picture(dreams::PictureOf(dream)), Phrase(dreams::NameKey(dream)));
}

}  // namespace

// The window starts hidden and is bound to ScoresPanel, which also handles its closing. The six
// fortunes fill one row of six columns, and the ten dreams fill two rows of five.
View ScoresWindow() {
    auto& scores = The<ScoresPanel>();
    // Capturing by reference is sound here because scores is itself a reference to the component,
    // so the closure does not depend on this function's stack.
    return kit::Modal("scores", Phrase("Scores_Title"), {.icon = "icons/trophy", .onClose = [&] { scores.Close(); }},
        Row({.gap = theme::gap, .align = Align::Stretch},
            Column({.gap = theme::gap},
                BestScore("fortune", leaderboard::FinancialLeader, "icons/coins-large", "Scores_Fortune").Grow(),
                BestScore("dreams", leaderboard::BigDreamsLeader, "icons/dream", "Scores_Dreams").Grow())
                .Width(380),
            Column({.gap = 18}, Grid({.columns = 6, .gap = 18}, Each(std::size(fortunes), FortuneTrophy)).Height(210),
                Grid({.columns = 5, .gap = 18}, Each(dreams::bigCount, DreamTrophy)).Grow())
                .Grow()))
        .Hidden()
        .Into(scores.panel);
}

// Title, text and icon are empty slots bound to NotificationBanner, whose Present fills them
// before each showing.
View NotificationToast() {
    auto& toast = The<NotificationBanner>();
    View words = Column({.gap = 3}, Text(Into(toast.title), text::value.Left()).Named("title"),
        Text(Into(toast.text), text::caption.Left().Lines(2)).Named("text"));
    // The banner starts at hiddenY, the same offset Present slides it back to, so the first
    // showing drops in just like the later ones.
    return Panel({.radius = 36, .lip = 8, .lipColor = theme::frost.base, .shadow = true},
        Row({.gap = theme::gap, .padding = {20, 18, 28, 26}}, Picture().Size(112).Into(toast.icon), words.Grow())
            .Fill())
        .Named("notification")
        .Width(900)
        .Margin({0, theme::topBarHeight + theme::smallGap, 0, 0})
        .Anchor(anchor::top, {0, NotificationBanner::hiddenY})
        .Hidden()
        .Into(toast.banner);
}

View RatePrompt() {
    auto& rate = The<RateTheGame>();
    // The handler keeps the component by reference and the member pointer by value, so one helper
    // serves all six buttons.
    const auto button = [&](const char* name, const char* key, void (RateTheGame::*press)(),
                            const kit::ButtonStyle& style) {
        return kit::TextButton(
            name, Phrase(key), [&rate, press] { (rate.*press)(); }, style)
            .Grow();
    };
    // The stars fan out from the middle one. Index 2 has offCentre 0 and is 170 in size and
    // upright; index 0 has offCentre -2, so it is 130 in size, turned by 18 and bobs 0.3 out of
    // step.
    const auto star = [](int index) {
        const float offCentre = static_cast<float>(index - 2);
        return Picture("icons/gold-star")
            .Size(170 - 20 * std::abs(offCentre))
            .Rotated(-9 * offCentre)
            .Animated(kit::Bob{.height = 9, .shift = 0.15f * offCentre});
    };
    const kit::ButtonStyle quiet{.ramp = theme::frost, .textSize = 28, .height = theme::smallControl};
    // Later, feedback, rate and never close the prompt through their handlers; community and
    // privacy only open a link and leave it standing.
    return kit::Modal("rate", Phrase("Rate_Title"), {.icon = "icons/star", .ramp = theme::violet, .size = {1280, 840}},
        Column({.gap = theme::gap},
            kit::Showcase(theme::violet, Stack(Row({.gap = 6}, Each(5, star)), Twinkles({1000, 180}, 5))).Grow(),
            Text(Phrase("Rate_Text"), text::body.Sized(34)).Height(90),
            Row({.gap = theme::gap}, button("later", "Rate_Later", &RateTheGame::Later, {.ramp = theme::blue}),
                button(
                    "feedback", "Rate_Feedback", &RateTheGame::Feedback, {.ramp = theme::teal, .icon = "icons/mail"}),
                button("rate", "Rate_Rate", &RateTheGame::Rate, {})),
            Row({.gap = theme::gap}, button("never", "Rate_Never", &RateTheGame::DontShowAgain, quiet),
                button("community", "Rate_Community", &RateTheGame::Discord, quiet),
                button("privacy", "Rate_Privacy", &RateTheGame::PravicyPolicy, quiet))))
        .Hidden()
        .Into(rate.ratePanel);
}

View UpdateNotice() {
    auto& notice = The<NewUpdatePopUpUI>();
    // NewUpdatePopUpUI::Start copies this text to the version label, so it has to be set before
    // Start runs.
    notice.versionNumber = "v1.0.0";
    // Both buttons get empty handlers here, because ShowPopup adds the real ones and HidePopup
    // clears them. ShowPopup also fills in the version text.
    return kit::Modal("update", Phrase("Update_Title"), {.icon = "icons/bolt", .size = {900, 680}},
        Column({.gap = theme::gap}, kit::Showcase(theme::blue, Picture("rewards/icon_2").Margin(theme::gap)).Grow(),
            Text(Into(notice.versionNumber_txt_1), text::value).Named("version"),
            Row({.gap = theme::gap},
                kit::SecondaryButton("later", Phrase("Rate_Later"), {}).Grow().Into(notice.notNow_btn),
                kit::PrimaryButton("update", Phrase("Update_Get"), {}).Grow().Into(notice.update_btn))))
        .Hidden()
        .Into(notice.newUpdatePanel);
}

// The label is empty until NewUpdatePopUpUI::Start writes to it once, so it must be built and
// bound by then.
View VersionLabel() {
    return Text(Into(The<NewUpdatePopUpUI>().versionNumber_txt_2), text::bodyOnDark.Sized(28)).Named("version");
}

}  // namespace wm
