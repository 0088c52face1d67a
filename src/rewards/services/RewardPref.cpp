/*
 * Fills one calendar tile from a reward: caption, icon, shortened value and a background that
 * marks the current streak day.
 */
#include "rewards/services/RewardPref.h"

#include "platform/formats/Numbers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace wm {

void RewardPref::SetRewardData(int day, int currentStreak, const Reward& reward) {
    dayText->SetText("Day " + std::to_string(day + 1));
    rewardIcon->SetPicture(reward.Type == Reward::RewardType::Heart ? rewardHeart : rewardCoins);
    rewardValue->SetText(ChangeNumber(reward.Value));
    background->SetColor(day == currentStreak ? currentStreakColor : defaultColor);
}

std::string RewardPref::ChangeNumber(double amount) {
    // Dividing and flooring drop the remainder, so 1,999 gives "1K" and 2,500,000 gives "2M";
    // millions are tested first.
    if (amount >= 1e6) return std::to_string(FloorToInt(amount / 1e6)) + "M";
    if (amount >= 1e3) return std::to_string(FloorToInt(amount / 1e3)) + "K";
    return OptionalDecimals(amount, 2);
}

}  // namespace wm
