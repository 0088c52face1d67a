/*
 * Names the game's achievements and leaderboards once and offers a plain call for each event that
 * earns one. Every call goes through Unlock or Submit, which translate the entry to the platform's
 * id at that moment. The same entries serve the scores window, which reads back what was won.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace wm {

/// An achievement or a leaderboard, by the game's own id. The configuration says what the platform calls it.
struct ServiceEntry {
    // Both views point to string literals, so entries are cheap to copy and can be constants.
    std::string_view table;
    std::string_view id;

    // Joins table and id with a dot, so Yacht is looked up under "achievements.Yacht". Renaming an
    // id here means renaming its key in the configuration.
    std::string PlatformId() const;
};

namespace achievement {
inline constexpr std::string_view table = "achievements";
inline constexpr ServiceEntry ebike10M{table, "ebike10M"}, ebike50M{table, "ebike50M"}, ebike100M{table, "ebike100M"},
    ebike250M{table, "ebike250M"}, ebike500M{table, "ebike500M"}, ebike1B{table, "ebike1B"}, Travel{table, "Travel"},
    Yacht{table, "Yacht"}, President{table, "President"}, Park{table, "Park"}, Island{table, "Island"},
    Space{table, "Space"}, Castle{table, "Castle"}, FootBall{table, "FootBall"}, Charity{table, "Charity"},
    Health{table, "Health"};
// The order is not that of the big dreams' numbers: Charity comes before Health here, but after it
// in the scores window's table. Do not index this list by dream.
inline constexpr std::array all{ebike10M, ebike50M, ebike100M, ebike250M, ebike500M, ebike1B, Travel, Yacht, President,
    Park, Island, Space, Castle, FootBall, Charity, Health};
}  // namespace achievement

namespace leaderboard {
inline constexpr ServiceEntry FinancialLeader{"leaderboards", "FinancialLeader"};
inline constexpr ServiceEntry BigDreamsLeader{"leaderboards", "BigDreamsLeader"};
}  // namespace leaderboard

/// Achievements and leaderboard scores. It holds no state, so it may be called from any scene.
class GameServices : public Component {
public:
    static inline Ref<GameServices> instance;

    // The score must already fit an int, as nothing here clamps it.
    static void SubmitScoreToLeaderboard(int score) { Submit(leaderboard::FinancialLeader, score); }
    static void SubmitScoreToBigDreamsLeaderboard(int score) { Submit(leaderboard::BigDreamsLeader, score); }

    static void Award10M() { Unlock(achievement::ebike10M); }
    static void Award50M() { Unlock(achievement::ebike50M); }
    static void Award100M() { Unlock(achievement::ebike100M); }
    static void Award250M() { Unlock(achievement::ebike250M); }
    static void Award500M() { Unlock(achievement::ebike500M); }
    static void Award1B() { Unlock(achievement::ebike1B); }

    static void BigDreamTravel() { Unlock(achievement::Travel); }
    static void BigDreamYacht() { Unlock(achievement::Yacht); }
    static void BigDreamPresident() { Unlock(achievement::President); }
    static void BigDreamPark() { Unlock(achievement::Park); }
    static void BigDreamIsland() { Unlock(achievement::Island); }
    static void BigDreamSpace() { Unlock(achievement::Space); }
    static void BigDreamCastle() { Unlock(achievement::Castle); }
    static void BigDreamFootBall() { Unlock(achievement::FootBall); }
    static void BigDreamHealth() { Unlock(achievement::Health); }
    static void BigDreamCharity() { Unlock(achievement::Charity); }

private:
    // The component created last becomes the instance; the static calls above do not need one.
    void OnCreated() override { instance = this; }
    static void Unlock(const ServiceEntry& entry);
    static void Submit(const ServiceEntry& board, int score);
};

}  // namespace wm
