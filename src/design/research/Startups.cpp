/*
 * Carries out a research purchase from the funds check to the celebration. Research pays, marks
 * the item as researched and brings the catalogue up to date, then Announce schedules news and
 * picks the form of praise. A purchase that cannot be paid for ends in MessageNoMoneyOn and
 * changes nothing before that.
 */
#include "design/research/Startups.h"

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "design/parts/TechDescription.h"
#include "design/workshop/Celebration.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "office/news/News.h"

namespace wm {
namespace {

/// Some seconds after a tier is researched, the news tell of the next one.
struct FollowUp {
    PartKind kind;
    int tier;
    float seconds;
    int story;
};
constexpr FollowUp followUps[] = {
    {PartKind::Frame, 1, 60, 2},
    {PartKind::Frame, 2, 50, 3},
    {PartKind::Frame, 3, 45, 4},
    {PartKind::Battery, 1, 39, 5},
    {PartKind::Battery, 2, 50, 6},
    {PartKind::Battery, 3, 69, 7},
    {PartKind::Engine, 1, 79, 8},
    {PartKind::Engine, 2, 39, 9},
    {PartKind::Engine, 3, 89, 10},
};
constexpr float contractNewsDelay = 9;

}  // namespace

void Startups::Research(PartKind kind, int index) {
    if (IsResearched(kind, index)) return;
    const PartInfo& part = Parts(kind)[index];
    const float coins = static_cast<float>(part.coins), hearts = static_cast<float>(part.hearts);
    Game& game = *Game::Instance;
    if (!game.HasEnoughCoins(coins) || !game.HasEnoughHearts(hearts)) return MessageNoMoneyOn(part.coins, part.hearts);

    SoundManager::PlaySound(Sound::ButtonClick);
    SoundManager::PlaySound(Sound::OkButton);
    // Comes before the catalogue calls below, so that they run with the item already researched.
    SetResearched(kind, index);
    Record().heartAmount -= hearts;
    game.UseCostCoins(coins);

    TechDescription& catalogue = *TechDescription::Instance;
    // A feature is only described again and has to be fitted separately.
    if (kind == PartKind::Feature) {
        catalogue.FeatureDescriptionData(index);
    } else {
        catalogue.Browse(kind);
        catalogue.Equip(kind, index);
    }
    Announce(kind, index);
}

void Startups::Announce(PartKind kind, int index) {
    for (const FollowUp& news : followUps) {
        // Battery tier 2 matches one row and gets story 6 after 50 seconds. Tier 4 and the
        // features match none, so they get just the stars.
        if (news.kind != kind || news.tier != index) continue;
        After(news.seconds, [story = news.story] { News::Instance->ResearchNews(story); });
    }
    // The first alloy gets contract news after 9 seconds as well as its story 2 after 60.
    if (kind == PartKind::Frame && index == 1) {
        After(contractNewsDelay, [] { News::Instance->ContractReadyBlockNewsOn(); });
        OpenCloseNewBikePanel::Instance->WellDoneOnOff();
    } else {
        CelebrateWithStars(index);
    }
}

void Startups::MessageNoMoneyOn(int coins, int hearts) {
    SoundManager::PlaySound(Sound::LockedBtn);
    Game::Instance->CheckFunds(static_cast<float>(coins), static_cast<float>(hearts));
}

}  // namespace wm
