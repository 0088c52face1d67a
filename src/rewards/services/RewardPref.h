#pragma once

#include <string>

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"

namespace wm {

struct Reward {
    enum class RewardType { Coins, Heart };

    RewardType Type = RewardType::Coins;
    int Value = 0;
};

/// One day of a calendar of daily rewards.
class RewardPref : public Component {
public:
    Field<Graphic> background{"background"};
    Color defaultColor;
    Color currentStreakColor;
    Field<Label> dayText{"dayText"};
    Field<Label> rewardValue{"rewardValue"};
    Field<Image> rewardIcon{"rewardIcon"};
    std::string rewardCoins = "icons/coin";
    std::string rewardHeart = "icons/heart";

    /// Days count from 0.
    void SetRewardData(int day, int currentStreak, const Reward& reward);
    /// "999", "1K", "2M": always rounded down.
    static std::string ChangeNumber(double amount);
};

}  // namespace wm
