#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace wm {

/// Unlocked achievements and the best score of each leaderboard, kept in the data folder. An empty id does nothing.
class AchievementStore {
public:
    explicit AchievementStore(std::string file);

    void Unlock(const std::string& id);
    bool IsUnlocked(const std::string& id) const;

    void SubmitScore(const std::string& leaderboardId, std::int64_t score);
    std::optional<std::int64_t> BestScore(const std::string& leaderboardId) const;

private:
    void Save() const;

    std::string file_;
    std::set<std::string> unlocked_;
    std::map<std::string, std::int64_t> bestScores_;
};

AchievementStore& Achievements();

}  // namespace wm
