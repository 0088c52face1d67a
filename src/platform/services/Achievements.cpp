/*
 * Loads unlocked ids and best scores from one JSON file at construction and answers queries from
 * memory. A call that changes either one writes the whole file again at once. Calls with a
 * non-empty id go into the journal even when they change nothing.
 */
#include "platform/services/Achievements.h"

#include "platform/services/Journal.h"
#include "platform/services/JsonFile.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace wm {

AchievementStore::AchievementStore(std::string file) : file_(std::move(file)) {
    ReadJsonFile(file_, [this](const nlohmann::json& contents) {
        auto unlocked = contents.at("unlocked").get<decltype(unlocked_)>();
        const nlohmann::json& scores = contents.at("bestScores");
        if (!scores.is_object()) throw DamagedJson("bestScores is not an object");
        decltype(bestScores_) bestScores;
        // Every score the game submits is an int.
        for (const auto& [board, score] : scores.items()) {
            bestScores[board] = WholeNumberIn(score, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        }
        // Both members are assigned only after everything has been read and checked, so contents
        // that throw part way leave the store empty rather than half filled.
        unlocked_ = std::move(unlocked);
        bestScores_ = std::move(bestScores);
    });
}

void AchievementStore::Unlock(const std::string& id) {
    if (id.empty()) {
        return;
    }
    NoteInJournal("achievements", "unlock", id);
    // The second value is true only for an id that was not yet in the set, so unlocking again does
    // not rewrite the file.
    if (unlocked_.insert(id).second) {
        Save();
    }
}

bool AchievementStore::IsUnlocked(const std::string& id) const { return unlocked_.contains(id); }

void AchievementStore::SubmitScore(const std::string& leaderboardId, std::int64_t score) {
    if (leaderboardId.empty()) {
        return;
    }
    NoteInJournal("scores", "submit", leaderboardId + " " + std::to_string(score));
    const std::optional<std::int64_t> best = BestScore(leaderboardId);
    // The first score counts whatever its value, even a negative one. After that only a higher one
    // does: with a best of 50, another 50 writes nothing and 51 replaces it.
    if (!best || score > *best) {
        bestScores_[leaderboardId] = score;
        Save();
    }
}

std::optional<std::int64_t> AchievementStore::BestScore(const std::string& leaderboardId) const {
    const auto found = bestScores_.find(leaderboardId);
    if (found == bestScores_.end()) {
        return std::nullopt;
    }
    return found->second;
}

void AchievementStore::Save() const { WriteJsonFile(file_, {{"unlocked", unlocked_}, {"bestScores", bestScores_}}); }

}  // namespace wm
