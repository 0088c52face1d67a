/*
 * Looks up the platform's id for an entry in the configuration and passes unlocks and scores on to
 * the achievements service.
 */
#include "rewards/services/GameServices.h"

#include "platform/services/Achievements.h"
#include "platform/services/Configuration.h"

namespace wm {

std::string ServiceEntry::PlatformId() const { return Config().Text(std::string(table) + "." + std::string(id)); }

void GameServices::Unlock(const ServiceEntry& entry) { Achievements().Unlock(entry.PlatformId()); }

void GameServices::Submit(const ServiceEntry& board, int score) {
    Achievements().SubmitScore(board.PlatformId(), score);
}

}  // namespace wm
