#pragma once

#include "platform/scene/Component.h"

namespace wm {

/// Notifications on iOS need nothing beyond what `NotificationManager` does.
class PushNotificationIos : public Component {};

/// A place in a test scene from which to try `GameServices` by hand.
class GameServicesSmokeTest : public Component {};

}  // namespace wm
