/*
 * Gives each kind of gift a named call that forwards to a shared Send or SetUpChannel, so the
 * callers need not know the Topic enum, which is private.
 */
#pragma once

#include "platform/scene/Component.h"

#include <string_view>

namespace wm {

/// Tells the player when a gift is ready again. Delays are in minutes.
class NotificationManager : public Component {
public:
    /// The large icon of every notification the game sends.
    static constexpr std::string_view icon = "icon_2";

    // The daily reward has a fixed delay of 24 * 60 = 1440 minutes; the backpacks' delays come
    // from the caller.
    void SendNotification_DR() { Send(Topic::DailyReward, 24 * 60); }
    void SendNotification_Backpack_Free(int delay) { Send(Topic::Free, delay); }
    void SendNotification_Backpack_Pro(int delay) { Send(Topic::Pro, delay); }
    void SendNotification_Backpack_Epic(int delay) { Send(Topic::Epic, delay); }
    void SendNotification_Backpack_Magic(int delay) { Send(Topic::Magic, delay); }
    void SendNotification_Backpack_Legend(int delay) { Send(Topic::Legend, delay); }

    // Start already registers all six channels, this one included.
    void SetUpRewardChannel_DR() { SetUpChannel(Topic::DailyReward); }
    void SetUpRewardChannel_Backpack_Free() { SetUpChannel(Topic::Free); }
    void SetUpRewardChannel_Backpack_Pro() { SetUpChannel(Topic::Pro); }
    void SetUpRewardChannel_Backpack_Epic() { SetUpChannel(Topic::Epic); }
    void SetUpRewardChannel_Backpack_Magic() { SetUpChannel(Topic::Magic); }
    void SetUpRewardChannel_Backpack_Legend() { SetUpChannel(Topic::Legend); }

private:
    // The order matches the table of texts in the source file; add new topics to both.
    enum class Topic { DailyReward, Free, Pro, Epic, Magic, Legend };

    void Start() override;
    static void SetUpChannel(Topic topic);
    static void Send(Topic topic, int minutes);
};

}  // namespace wm
